#pragma once

#include <windows.h>

#include <string>

#include "platform/MessageBoxPort.h"

namespace win32 {

// The program's three kinds of message box as standard Windows message boxes, centred on the screen.
// The warning's Escape is its "No", and closing a box through its window (close box, Alt+F4, the
// window menu) is told apart from its buttons. Owned by `owner`, which is disabled meanwhile; no
// owner before the dialog's window exists.
platform::BoxResult ShowProgramMessage(HWND owner, platform::BoxKind kind, const std::string& text,
                                       const std::string& applicationTitle);

// The text as a message box shows it: every carriage return starts a new line.
std::wstring BoxText(const std::string& text);

}  // namespace win32
