#pragma once

#include "win32/WindowsApi.h"

namespace win32 {

// Gives a window this outer size and puts it at the centre of the screen it is on (the whole screen,
// a taskbar included), without changing its stacking or activation.
void CentreOnScreen(HWND window, SIZE size);
// The same at the size it has.
void CentreOnScreen(HWND window);

}  // namespace win32
