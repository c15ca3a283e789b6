#include "platform/win32/Win32FileAccess.h"

#include <windows.h>

#include <algorithm>
#include <limits>

#include "platform/win32/AnsiText.h"
#include "platform/win32/ModulePath.h"

namespace platform {

namespace {

// The change lock: one byte far beyond the end of any settings file, so that the lock, which
// Windows enforces, never stands in the way of a program reading or writing the record.
constexpr DWORD kChangeLockOffsetHigh = 0x7FFFFFFF;

HANDLE ToHandle(FileHandle file) {
  return reinterpret_cast<HANDLE>(file.value);
}

FileHandle FromHandle(HANDLE handle) {
  return FileHandle{reinterpret_cast<std::intptr_t>(handle)};
}

// A path of the system's as the portable code has it: '/' between folders, and '?' for what the
// code page lacks.
std::string PortableShownPath(std::wstring path) {
  std::replace(path.begin(), path.end(), L'\\', L'/');
  return AnsiShownFromWide(path);
}

DWORD TransferSize(std::size_t size) {
  return static_cast<DWORD>(std::min<std::size_t>(size, std::numeric_limits<DWORD>::max()));
}

OpenFault FaultOf(DWORD error, const std::wstring& path) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return OpenFault::Missing;
    case ERROR_ACCESS_DENIED: {
      // Windows denies a folder, and writing a read-only file, with the same error as a right
      // the user lacks.
      const DWORD attributes = GetFileAttributesW(path.c_str());
      if (attributes == INVALID_FILE_ATTRIBUTES) return OpenFault::Denied;
      if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return OpenFault::NotRegular;
      if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return OpenFault::ReadOnly;
      return OpenFault::Denied;
    }
    case ERROR_WRITE_PROTECT:
      return OpenFault::ReadOnlyFileSystem;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return OpenFault::Locked;
    case ERROR_FILENAME_EXCED_RANGE:
      return OpenFault::NameTooLong;
    default:
      return OpenFault::Other;
  }
}

OpenResult Refused(HANDLE handle, OpenFault fault) {
  CloseHandle(handle);
  return {std::nullopt, fault};
}

// On a handle without FILE_FLAG_OVERLAPPED, LockFileEx waits until the lock is free.
bool TakeChangeLock(HANDLE handle) {
  OVERLAPPED at{};
  at.OffsetHigh = kChangeLockOffsetHigh;
  return LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at) != 0;
}

}  // namespace

std::string Win32FileAccess::ExecutablePath() {
  return PortableShownPath(ModulePath());
}

std::string Win32FileAccess::NameWidePath(const std::wstring& path) {
  const std::string shown = PortableShownPath(path);
  namedPaths_.emplace_back(shown, path);
  return shown;
}

std::wstring Win32FileAccess::WideFilePath(const std::string& path) const {
  std::wstring wide;
  if (path.find('?') != std::string::npos) {
    // A bare name given stands for the file in the current folder, and comes so.
    for (const auto& [shown, named] : namedPaths_) {
      if (path == shown || path == "./" + shown) wide = named;
    }
    // The program's own folder, when the code page cannot hold its name, comes as its shown form
    // (ExecutablePath): that part is put back as the system named it.
    std::wstring folder = ModulePath();
    folder.resize(folder.find_last_of(L'\\') + 1);
    const std::string shownFolder = PortableShownPath(folder);
    std::string portable = path;
    std::replace(portable.begin(), portable.end(), '\\', '/');
    if (wide.empty() && !folder.empty() && portable.starts_with(shownFolder))
      wide = folder + WideFromAnsi(std::string_view(path).substr(shownFolder.size()));
  }
  if (wide.empty()) wide = WideFromAnsi(path);
  std::replace(wide.begin(), wide.end(), L'/', L'\\');
  return wide;
}

OpenResult Win32FileAccess::Open(const std::string& path, OpenMode mode) {
  const std::wstring wide = WideFilePath(path);
  const DWORD access = mode == OpenMode::Reading ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
  const HANDLE handle = CreateFileW(wide.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return {std::nullopt, FaultOf(GetLastError(), wide)};
  // A device or a pipe opens like a file; the command line's modes take files on a disk only.
  if (mode != OpenMode::Shared && GetFileType(handle) != FILE_TYPE_DISK)
    return Refused(handle, OpenFault::NotRegular);
  // Asked of the open handle, so that the answer is about the very file that was opened. Wine
  // running as root opens a read-only file for writing: the refusal must be our own.
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(handle, &information)) return Refused(handle, OpenFault::Other);
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    return Refused(handle, OpenFault::NotRegular);
  if (mode != OpenMode::Reading && (information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0)
    return Refused(handle, OpenFault::ReadOnly);
  if (mode == OpenMode::Changing && !TakeChangeLock(handle)) return Refused(handle, OpenFault::Other);
  return {FromHandle(handle)};
}

std::ptrdiff_t Win32FileAccess::ReadAtStart(FileHandle file, std::span<std::uint8_t> buffer) {
  OVERLAPPED atStart{};  // on a synchronous handle, the position of this transfer alone
  DWORD count = 0;
  if (!ReadFile(ToHandle(file), buffer.data(), TransferSize(buffer.size()), &count, &atStart)) {
    // Reading from the end of a file is not a failure: it moves nothing.
    return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
  }
  return static_cast<std::ptrdiff_t>(count);
}

std::ptrdiff_t Win32FileAccess::WriteAt(FileHandle file, std::size_t offset,
                                        std::span<const std::uint8_t> bytes) {
  ULARGE_INTEGER position{};
  position.QuadPart = offset;
  OVERLAPPED at{};
  at.Offset = position.LowPart;
  at.OffsetHigh = position.HighPart;
  DWORD count = 0;
  if (!WriteFile(ToHandle(file), bytes.data(), TransferSize(bytes.size()), &count, &at)) return -1;
  return static_cast<std::ptrdiff_t>(count);
}

bool Win32FileAccess::Close(FileHandle file) {
  // Windows may release a closed handle's locks only later: the next changer must not wait for
  // that. A handle without the lock just reports that it held none.
  OVERLAPPED at{};
  at.OffsetHigh = kChangeLockOffsetHigh;
  UnlockFileEx(ToHandle(file), 0, 1, 0, &at);
  return CloseHandle(ToHandle(file)) != 0;
}

std::string Win32FileAccess::ShownPath(const std::string& path) {
  std::string shown = path;
  std::replace(shown.begin(), shown.end(), '/', '\\');
  return shown;
}

std::string_view Win32FileAccess::ElevationAdvice() {
  return "run it from an elevated prompt";
}

}  // namespace platform
