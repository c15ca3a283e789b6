#pragma once

#include <windows.h>

namespace win32 {

// The dialog is laid out for 96 dots per inch.
constexpr int kDesignDpi = 96;

// A length of the 96-dpi layout at another resolution.
inline int Scaled(int pixels, int dpi) {
  return MulDiv(pixels, dpi, kDesignDpi);
}

// The resolution of the monitor the window is on. Windows before 10 lack the per-window call and
// give the screen's.
int DpiOfWindow(HWND window);

// The outer size of a window with this style whose client area has the given size at that resolution.
SIZE WindowSizeForClient(SIZE client, DWORD style, DWORD exStyle, int dpi);

}  // namespace win32
