#pragma once

#include "win32/WindowsApi.h"

namespace win32 {

// A window's icons: the large one for the task switcher, the small one for the title bar and the
// taskbar.
struct WindowIcons {
  HICON largeIcon = nullptr;
  HICON smallIcon = nullptr;
};

// The program's icon, compiled in as its first icon resource, at the sizes the system shows; the
// system keeps them for the whole run.
WindowIcons ProgramIcons();

void SetWindowIcons(HWND window, const WindowIcons& icons);

}  // namespace win32
