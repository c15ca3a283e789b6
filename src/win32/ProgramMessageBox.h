#pragma once

#include <windows.h>

#include <string>

#include "platform/MessageBoxPort.h"

namespace win32 {

// The program's kinds of message box as standard Windows message boxes, centred on the screen.
// The warning's Escape is its "No", and closing a box through its window (close box, Alt+F4, the
// window menu) is told apart from its buttons. Owned by `owner`, which is disabled meanwhile; no
// owner before the dialog's window exists. A carriage return alone starts a new line in a message
// box's text, so the program's texts are shown as they are.
platform::BoxResult ShowProgramMessage(HWND owner, platform::BoxKind kind, const std::string& text,
                                       const std::string& applicationTitle);

}  // namespace win32
