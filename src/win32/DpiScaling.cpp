/*
 * Prefers the per-window scaling functions of user32.dll and falls back to the older system-wide
 * ones when a lookup or call fails.
 */
#include "win32/DpiScaling.h"

namespace win32 {
namespace {

// Looked up at run time, so that the program still starts on systems without per-monitor scaling.
template <typename Function>
Function User32Function(const char* name) {
  // Only finds a library that is already loaded and adds no reference, so there is nothing to
  // free.
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  return user32 != nullptr ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)))
                           : nullptr;
}

}  // namespace

int DpiOfWindow(HWND window) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  static const auto getDpiForWindow = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
  if (getDpiForWindow != nullptr) {
    // Zero means the window handle was not valid; the screen's resolution is used then.
    if (const UINT dpi = getDpiForWindow(window); dpi != 0) return static_cast<int>(dpi);
  }
  const HDC screen = GetDC(nullptr);
  const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : kDesignDpi;
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kDesignDpi;
}

SIZE WindowSizeForClient(SIZE client, DWORD style, DWORD exStyle, int dpi) {
  using AdjustForDpiFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
  static const auto adjustForDpi = User32Function<AdjustForDpiFunction>("AdjustWindowRectExForDpi");
  RECT frame{0, 0, client.cx, client.cy};
  if (adjustForDpi == nullptr || !adjustForDpi(&frame, style, FALSE, exStyle, static_cast<UINT>(dpi))) {
    // Starts again from the client rectangle, as the failed call may have changed it; the older
    // call takes no dpi.
    frame = {0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  }
  // The frame grows outwards from the origin: a client 300 wide with 3-pixel borders spans -3 to
  // 303, which gives 306.
  return {frame.right - frame.left, frame.bottom - frame.top};
}

}  // namespace win32
