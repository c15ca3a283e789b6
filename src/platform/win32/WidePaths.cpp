#include "platform/win32/WidePaths.h"

#include <windows.h>

#include <algorithm>

#include "platform/win32/AnsiText.h"

namespace platform {

namespace {

// The longest path Win32 knows, in UTF-16 units, terminator included.
constexpr DWORD kLongestPath = 32768;

}  // namespace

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

std::string ShownPath(std::wstring path) {
  std::replace(path.begin(), path.end(), L'\\', L'/');
  return AnsiShownFromWide(path);
}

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

}  // namespace platform
