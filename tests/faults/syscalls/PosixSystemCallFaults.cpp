/*
 * Defines open, fstat, pread, pwrite, read, close and sysinfo in front of the C library's own, so
 * that one chosen call can fail. Opening a file records its descriptor if the path matches, and
 * the later calls compare against it to see whether the fault concerns them. A call that is not
 * struck goes on to the next definition, with a smaller count for a partial transfer.
 */
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "FaultPlan.h"
#include "SystemCallFaults.h"

namespace syscall_faults {
namespace {

constexpr std::size_t kPart = 100;

// Each holds the descriptor of the latest matching open that succeeded, so a second open replaces
// the first.
int settingsFd = -1;
int textFd = -1;

// A preloaded library is armed by the environment, before the program's first call.
bool Strikes(Call call) {
  // The static runs its initializer once, at the first call that gets this far. It always yields
  // true, so the test below serves only to bring it about; with the variable unset, whatever Arm
  // set stays.
  static const bool fromEnvironment = [] {
    if (const char* armed = std::getenv("ZOK_SYSCALL_FAULT")) plan::ArmFrom(armed);
    return true;
  }();
  return fromEnvironment && plan::Strikes(call);
}

template <typename Function>
Function* Next(const char* name) {
  // RTLD_NEXT searches after the object holding this code; a plain lookup could find the hook
  // itself and recurse without end.
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool EndsWith(const char* path, std::string_view end) {
  const std::string_view text(path);
  // The size test comes first because the subtraction would wrap for a path shorter than the
  // ending.
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool IsSettingsPath(const char* path) {
  return std::string_view(path) == "zok.zok" || EndsWith(path, "/zok.zok");
}

int OpenFile(const char* name, const char* path, int flags, mode_t mode) {
  using OpenFunction = int(const char*, int, ...);
  static OpenFunction* const next = Next<OpenFunction>(name);
  const bool settings = IsSettingsPath(path);
  // Strikes before the real open, so no descriptor is created that would leak. The path is tested
  // first, which keeps other files from using up the count. Whatever kind is armed, open reports
  // EACCES.
  if (settings && Strikes(Call::Open)) {
    errno = EACCES;
    return -1;
  }
  const int fd = next(path, flags, mode);
  if (fd >= 0 && settings) settingsFd = fd;
  if (fd >= 0 && EndsWith(path, ".txt")) textFd = fd;
  return fd;
}

// A fault of a transfer of `count` bytes: its result, or nothing to let it through (with the count
// cut for a partial one).
bool Transfer(Call call, std::size_t& count, ssize_t& result) {
  if (!Strikes(call)) return false;
  switch (plan::ArmedKind()) {
    case Kind::Fails:
      errno = EIO;
      result = -1;
      return true;
    case Kind::ReturnsZero:
      result = 0;
      return true;
    case Kind::Interrupted:
      errno = EINTR;
      result = -1;
      return true;
    case Kind::ReturnsPart:
      // The first hundred bytes of a whole record; half of a single setting's bytes.
      count = count > kPart ? kPart : count / 2;
      return false;
  }
  return false;
}

}  // namespace
}  // namespace syscall_faults

using namespace syscall_faults;

extern "C" {

int open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  // Reading a variadic argument the caller did not pass is undefined, so the mode is fetched only
  // with O_CREAT and is 0 otherwise.
  const mode_t mode = (flags & O_CREAT) != 0 ? va_arg(arguments, mode_t) : 0;
  va_end(arguments);
  return OpenFile("open", path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = (flags & O_CREAT) != 0 ? va_arg(arguments, mode_t) : 0;
  va_end(arguments);
  return OpenFile("open64", path, flags, mode);
}

int fstat(int fd, struct stat* status) noexcept {
  static auto* const next = Next<int(int, struct stat*)>("fstat");
  if (fd == settingsFd && Strikes(Call::Fstat)) {
    errno = EIO;
    return -1;
  }
  return next(fd, status);
}

ssize_t pread(int fd, void* buffer, std::size_t count, off_t offset) {
  static auto* const next = Next<ssize_t(int, void*, std::size_t, off_t)>("pread");
  ssize_t result = 0;
  if (fd == settingsFd && Transfer(Call::Pread, count, result)) return result;
  return next(fd, buffer, count, offset);
}

ssize_t pwrite(int fd, const void* bytes, std::size_t count, off_t offset) {
  static auto* const next = Next<ssize_t(int, const void*, std::size_t, off_t)>("pwrite");
  ssize_t result = 0;
  if (fd == settingsFd && Transfer(Call::Pwrite, count, result)) return result;
  return next(fd, bytes, count, offset);
}

ssize_t read(int fd, void* buffer, std::size_t count) {
  static auto* const next = Next<ssize_t(int, void*, std::size_t)>("read");
  ssize_t result = 0;
  // The descriptor is tested before Transfer, so reads elsewhere do not count towards the nth.
  if ((fd == STDIN_FILENO || fd == textFd) && Transfer(Call::Read, count, result)) return result;
  return next(fd, buffer, count);
}

int close(int fd) {
  static auto* const next = Next<int(int)>("close");
  const bool settings = fd == settingsFd;
  // Forgotten before the real close, since the system may hand the same number to an unrelated
  // file afterwards.
  if (settings) settingsFd = -1;
  if (fd == textFd) textFd = -1;
  const int result = next(fd);
  // The real close has already run here, so a struck close reports failure without leaking the
  // descriptor.
  if (!settings || !Strikes(Call::Close)) return result;
  // On Linux the descriptor is gone whatever close reports.
  errno = plan::ArmedKind() == Kind::Interrupted ? EINTR : EIO;
  return -1;
}

int sysinfo(struct sysinfo* info) noexcept {
  static auto* const next = Next<int(struct sysinfo*)>("sysinfo");
  if (Strikes(Call::Sysinfo)) {
    errno = EFAULT;
    return -1;
  }
  return next(info);
}

}  // extern "C"
