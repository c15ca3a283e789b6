/*
 * Runs a program in a given working directory, waits for it to end and returns what it wrote to
 * standard output and standard error, mixed in one string. A pipe or a start that fails comes back
 * as a line of text in place of the output.
 */
#include "RunProgram.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace test_support {

std::string RunProgram(const std::filesystem::path& program, const std::filesystem::path& workingDirectory) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "no pipe\n";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());
  const std::string path = program.string();
  char* const arguments[] = {const_cast<char*>(path.c_str()), nullptr};
  pid_t child = -1;
  // posix_spawn returns its error number instead of setting errno. After a failed start no writing
  // end is left, so the read loop ends at once.
  const int spawned = posix_spawn(&child, path.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);  // the child holds the only writing end now, so the pipe ends with it
  std::string output;
  char chunk[256];
  for (;;) {
    const ssize_t count = read(pipeEnds[0], chunk, sizeof chunk);
    if (count > 0) {
      output.append(chunk, static_cast<std::size_t>(count));
    } else if (count == 0 || errno != EINTR) {
      break;
    }
  }
  close(pipeEnds[0]);
  if (spawned != 0) return "not started, error " + std::to_string(spawned) + "\n";
  // Waiting comes after reading, because a child blocked on a full pipe would never exit.
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  return output;
}

}  // namespace test_support
