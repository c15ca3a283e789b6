#include "platform/posix/PolkitElevation.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

extern char** environ;

namespace platform {

namespace {

// pkexec's exit statuses when it started nothing: the authentication dialog was dismissed, or the
// user was not authorised or could not be asked.
constexpr int kAuthenticationDismissed = 126;
constexpr int kNotAuthorised = 127;

}  // namespace

PolkitElevation::PolkitElevation(std::string program) : program_(std::move(program)) {}

bool PolkitElevation::RunsAsAdministrator() {
  return geteuid() == 0;
}

bool PolkitElevation::WritingDeniedToThisUser(const std::string& path) {
  struct stat status {};
  // A file that grants writing to no one is read-only for root as well: root's rights would not help.
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || (status.st_mode & 0222) == 0)
    return false;
  if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 || errno != EACCES) return false;
  return faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) == 0;
}

bool PolkitElevation::RestartAsAdministrator() {
  // Without --keep-cwd pkexec would start the program in root's home folder, where "Visit Home page"
  // would look for the home-page shortcut.
  char pkexec[] = "pkexec";
  char keepFolder[] = "--keep-cwd";
  char* argv[] = {pkexec, keepFolder, program_.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, pkexec, nullptr, nullptr, argv, environ) != 0) return false;
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  if (!WIFEXITED(status)) return true;  // the program itself ended abnormally
  const int code = WEXITSTATUS(status);
  return code != kAuthenticationDismissed && code != kNotAuthorised;
}

}  // namespace platform
