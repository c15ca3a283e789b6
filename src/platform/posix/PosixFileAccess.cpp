#include "platform/posix/PosixFileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace platform {

namespace {

int Descriptor(FileHandle file) {
  return static_cast<int>(file.value);
}

}  // namespace

std::string PosixFileAccess::ExecutablePath() {
  // readlink does not say whether it had to cut the link, so grow the buffer until it did not.
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < buffer.size())
      return std::string(buffer.data(), static_cast<std::size_t>(length));
    buffer.resize(buffer.size() * 2);
  }
}

std::optional<FileHandle> PosixFileAccess::Open(const std::string& path) {
  const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // Root may write any file; a file that grants writing to no one still counts as read-only,
  // the way a read-only attribute would.
  struct stat status {};
  if (fstat(fd, &status) != 0 || (S_ISREG(status.st_mode) && (status.st_mode & 0222) == 0)) {
    close(fd);
    return std::nullopt;
  }
  return FileHandle{fd};
}

std::ptrdiff_t PosixFileAccess::ReadAtStart(FileHandle file, std::span<std::uint8_t> buffer) {
  ssize_t count;
  do {
    count = pread(Descriptor(file), buffer.data(), buffer.size(), 0);
  } while (count < 0 && errno == EINTR);
  return count < 0 ? -1 : count;
}

std::ptrdiff_t PosixFileAccess::WriteAtStart(FileHandle file, std::span<const std::uint8_t> bytes) {
  ssize_t count;
  do {
    count = pwrite(Descriptor(file), bytes.data(), bytes.size(), 0);
  } while (count < 0 && errno == EINTR);
  return count < 0 ? -1 : count;
}

bool PosixFileAccess::Close(FileHandle file) {
  // Not retried on EINTR: on Linux the descriptor is gone whatever close reports.
  return close(Descriptor(file)) == 0;
}

}  // namespace platform
