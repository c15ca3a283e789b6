#include "platform/posix/PosixFileAccess.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace platform {

namespace {

int Descriptor(FileHandle file) {
  return static_cast<int>(file.value);
}

OpenFault FaultOf(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return OpenFault::Missing;
    case EACCES:
    case EPERM:
      return OpenFault::Denied;
    case EROFS:
      return OpenFault::ReadOnlyFileSystem;
    case ETXTBSY:
    case EWOULDBLOCK:
      return OpenFault::Locked;
    case EISDIR:
    case ENXIO:
    case ENODEV:
      return OpenFault::NotRegular;
    case ENAMETOOLONG:
      return OpenFault::NameTooLong;
    default:
      return OpenFault::Other;
  }
}

OpenResult Refused(int fd, OpenFault fault) {
  close(fd);
  return {std::nullopt, fault};
}

// Waits for the change lock: an advisory lock, which only another taker of it ever notices.
bool TakeChangeLock(int fd) {
  int result;
  do {
    result = flock(fd, LOCK_EX);
  } while (result != 0 && errno == EINTR);
  return result == 0;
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

OpenResult PosixFileAccess::Open(const std::string& path, OpenMode mode) {
  // The command line's modes take a regular file only: opening a FIFO or a terminal must neither
  // wait for its other end nor make it this process's terminal.
  const bool regularOnly = mode != OpenMode::Shared;
  const int flags =
      (mode == OpenMode::Reading ? O_RDONLY : O_RDWR) | O_CLOEXEC | (regularOnly ? O_NONBLOCK | O_NOCTTY : 0);
  const int fd = open(path.c_str(), flags);
  if (fd < 0) return {std::nullopt, FaultOf(errno)};
  struct stat status {};
  if (fstat(fd, &status) != 0) return Refused(fd, OpenFault::Other);
  if (regularOnly && !S_ISREG(status.st_mode)) return Refused(fd, OpenFault::NotRegular);
  // Root may write any file; a file that grants writing to no one still counts as read-only,
  // the way a read-only attribute would.
  if (mode != OpenMode::Reading && S_ISREG(status.st_mode) && (status.st_mode & 0222) == 0)
    return Refused(fd, OpenFault::ReadOnly);
  if (mode == OpenMode::Changing && !TakeChangeLock(fd)) return Refused(fd, OpenFault::Other);
  return {FileHandle{fd}};
}

std::ptrdiff_t PosixFileAccess::ReadAtStart(FileHandle file, std::span<std::uint8_t> buffer) {
  ssize_t count;
  do {
    count = pread(Descriptor(file), buffer.data(), buffer.size(), 0);
  } while (count < 0 && errno == EINTR);
  return count < 0 ? -1 : count;
}

std::ptrdiff_t PosixFileAccess::WriteAt(FileHandle file, std::size_t offset,
                                        std::span<const std::uint8_t> bytes) {
  ssize_t count;
  do {
    count = pwrite(Descriptor(file), bytes.data(), bytes.size(), static_cast<off_t>(offset));
  } while (count < 0 && errno == EINTR);
  return count < 0 ? -1 : count;
}

bool PosixFileAccess::Close(FileHandle file) {
  // Not retried on EINTR: on Linux the descriptor is gone whatever close reports.
  return close(Descriptor(file)) == 0;
}

std::string PosixFileAccess::ShownPath(const std::string& path) {
  return path;
}

std::string_view PosixFileAccess::ElevationAdvice() {
  return "run it as root, or with sudo";
}

}  // namespace platform
