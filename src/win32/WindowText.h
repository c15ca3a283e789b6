#pragma once

#include <windows.h>

#include <algorithm>
#include <string>

namespace win32 {

// The text a window of this program shows.
inline std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(std::max(GetWindowTextLengthW(window), 0)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      std::max(GetWindowTextW(window, text.data(), static_cast<int>(text.size())), 0)));
  return text;
}

}  // namespace win32
