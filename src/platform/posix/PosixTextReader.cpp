#include "platform/posix/PosixTextReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

TextRead Failed() {
  return {TextRead::Outcome::Failed, {}, std::strerror(errno)};
}

// To the end, or until the byte after the limit arrives.
TextRead ReadAll(int fd, std::size_t limit) {
  TextRead read;
  char chunk[65536];
  for (;;) {
    const ssize_t count = ::read(fd, chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return Failed();
    if (count == 0) return read;
    const auto size = static_cast<std::size_t>(count);
    if (size > limit - read.text.size()) return {TextRead::Outcome::TooLarge, {}, {}};
    read.text.append(chunk, size);
  }
}

}  // namespace

TextRead PosixTextReader::ReadFile(const std::string& path, std::size_t limit) {
  // Without O_NONBLOCK, opening a FIFO would wait for a writer before the refusal.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return Failed();
  struct stat status {};
  TextRead read;
  if (fstat(fd, &status) != 0) {
    read = Failed();
  } else if (!S_ISREG(status.st_mode)) {
    read.outcome = TextRead::Outcome::NotARegularFile;
  } else if (static_cast<std::size_t>(status.st_size) > limit) {
    read.outcome = TextRead::Outcome::TooLarge;
  } else {
    read = ReadAll(fd, limit);
  }
  // Nothing was written through it, so a failing close loses nothing.
  close(fd);
  return read;
}

TextRead PosixTextReader::ReadStandardInput(std::size_t limit) {
  return ReadAll(STDIN_FILENO, limit);
}

}  // namespace platform
