#pragma once

#include <windows.h>

#include "win32/FormView.h"

namespace win32 {

// One message of the thread's queue as the program's loop handles it: the form's window takes its
// input first, whatever it leaves is translated and dispatched.
void HandleMessage(FormView& window, const MSG& message);

// Runs the thread's messages until the quit message.
void RunMessageLoop(FormView& window);

}  // namespace win32
