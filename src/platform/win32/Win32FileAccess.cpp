#include "platform/win32/Win32FileAccess.h"

#include <windows.h>

#include <algorithm>
#include <limits>

#include "platform/win32/WidePaths.h"

namespace platform {

namespace {

HANDLE ToHandle(FileHandle file) {
  return reinterpret_cast<HANDLE>(file.value);
}

FileHandle FromHandle(HANDLE handle) {
  return FileHandle{reinterpret_cast<std::intptr_t>(handle)};
}

DWORD TransferSize(std::size_t size) {
  return static_cast<DWORD>(std::min<std::size_t>(size, std::numeric_limits<DWORD>::max()));
}

}  // namespace

std::string Win32FileAccess::ExecutablePath() {
  return ShownPath(ModulePath());
}

std::optional<FileHandle> Win32FileAccess::Open(const std::string& path) {
  const HANDLE handle =
      CreateFileW(WideFilePath(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  // Asked of the open handle, so that the answer is about the very file that was opened.
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(handle, &information) ||
      (information.dwFileAttributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
    CloseHandle(handle);
    return std::nullopt;
  }
  return FromHandle(handle);
}

std::ptrdiff_t Win32FileAccess::ReadAtStart(FileHandle file, std::span<std::uint8_t> buffer) {
  OVERLAPPED atStart{};  // on a synchronous handle, the position of this transfer alone
  DWORD count = 0;
  if (!ReadFile(ToHandle(file), buffer.data(), TransferSize(buffer.size()), &count, &atStart)) {
    // Reading from the end of a file is not a failure: it moves nothing.
    return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
  }
  return count;
}

std::ptrdiff_t Win32FileAccess::WriteAtStart(FileHandle file, std::span<const std::uint8_t> bytes) {
  OVERLAPPED atStart{};
  DWORD count = 0;
  if (!WriteFile(ToHandle(file), bytes.data(), TransferSize(bytes.size()), &count, &atStart)) return -1;
  return count;
}

bool Win32FileAccess::Close(FileHandle file) {
  return CloseHandle(ToHandle(file)) != 0;
}

}  // namespace platform
