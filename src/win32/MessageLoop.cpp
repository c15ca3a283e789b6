/*
 * Pumps the thread's messages, offering each to the window before dispatch.
 */
#include "win32/MessageLoop.h"

namespace win32 {

void HandleMessage(FormView& window, const MSG& message) {
  if (window.PreTranslate(message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void RunMessageLoop(FormView& window) {
  // GetMessageW's -1 on error ends the loop, as WM_QUIT's 0 does.
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) HandleMessage(window, message);
}

}  // namespace win32
