#pragma once

// What the benchmark's Windows programs share: a plain top-level window of the settings dialog's
// client size and caption, centred on the screen, whose closing ends the program, and the loop that
// runs it.

#include <windows.h>

#include "platform/win32/AnsiText.h"
#include "setup1/PagesDlgForm.h"

namespace bench {

inline LRESULT CALLBACK QuitWhenDestroyed(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Registers the class, given its name, background and icon, and makes the window, not yet shown.
inline HWND CreateDialogSizedWindow(HINSTANCE instance, WNDCLASSEXW windowClass) {
  constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = QuitWhenDestroyed;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  RegisterClassExW(&windowClass);

  const toolkit::FormSpec& form = setup1::PagesDlgFormSpec();
  RECT frame{0, 0, form.clientWidth, form.clientHeight};
  AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  return CreateWindowExW(0, windowClass.lpszClassName, platform::WideFromAnsi(form.caption).c_str(), kStyle,
                         (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                         (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, nullptr, nullptr,
                         instance, nullptr);
}

inline int RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

}  // namespace bench
