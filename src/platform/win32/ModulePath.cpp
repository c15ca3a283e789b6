#include "platform/win32/ModulePath.h"

#include <windows.h>

#include <algorithm>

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

}  // namespace platform
