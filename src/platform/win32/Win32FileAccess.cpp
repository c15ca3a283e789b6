#include "platform/win32/Win32FileAccess.h"

#include <windows.h>

#include <algorithm>
#include <limits>

#include "platform/win32/AnsiText.h"

namespace platform {

namespace {

// The longest path Win32 knows, in UTF-16 units, terminator included.
constexpr DWORD kLongestPath = 32768;

HANDLE ToHandle(FileHandle file) {
  return reinterpret_cast<HANDLE>(file.value);
}

FileHandle FromHandle(HANDLE handle) {
  return FileHandle{reinterpret_cast<std::intptr_t>(handle)};
}

std::wstring ModulePath() {
  // GetModuleFileNameW cuts a path that does not fit and says so only by filling the buffer.
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = static_cast<DWORD>(buffer.size());
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
    if (length == 0) return {};
    if (length < size) {
      buffer.resize(length);
      return buffer;
    }
    if (size >= kLongestPath) return {};
    buffer.resize(std::min<DWORD>(size * 2, kLongestPath));
  }
}

// A path of the system's as the portable code has it: '/' between folders, and '?' for what the
// code page lacks.
std::string ShownPath(std::wstring path) {
  std::replace(path.begin(), path.end(), L'\\', L'/');
  return AnsiShownFromWide(path);
}

// The path of a file for the wide calls. The program's own folder, when the code page cannot hold
// its name, comes as its shown form (ExecutablePath): that part is put back as the system named it.
std::wstring WideFilePath(const std::string& path) {
  std::wstring wide;
  if (path.find('?') != std::string::npos) {
    std::wstring folder = ModulePath();
    folder.resize(folder.find_last_of(L'\\') + 1);
    const std::string shownFolder = ShownPath(folder);
    std::string portable = path;
    std::replace(portable.begin(), portable.end(), '\\', '/');
    if (!folder.empty() && portable.starts_with(shownFolder))
      wide = folder + WideFromAnsi(std::string_view(path).substr(shownFolder.size()));
  }
  if (wide.empty()) wide = WideFromAnsi(path);
  std::replace(wide.begin(), wide.end(), L'/', L'\\');
  return wide;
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
