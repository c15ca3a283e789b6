#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace win32_test {

// Input as a user makes it: keys and mouse buttons go into the system's input queue with
// SendInput, and reach the window that has the keyboard focus or lies under the pointer.

enum Modifiers : unsigned { kNoModifier = 0, kShift = 1, kCtrl = 2, kAlt = 4 };

void KeyDown(WORD virtualKey);
void KeyUp(WORD virtualKey);
// Down and up, with the modifiers held around it.
void Stroke(WORD virtualKey, unsigned modifiers = kNoModifier);
// The Enter key of the numeric keypad, which the keyboard sends as an extended Return.
void StrokeKeypadEnter();
// Each character through the key that makes it on the keyboard, or as a character of its own where
// no key does.
void TypeKeys(const std::wstring& text);

void MoveMouseTo(POINT screen);
void MouseButton(bool down);
void ClickAt(POINT screen);
// The middle of a window, in screen coordinates.
POINT CentreOf(HWND window);

// Hands the thread's messages to `handle` until the input sent so far has been taken and nothing
// is left to do.
void ProcessPendingMessages(const std::function<void(const MSG&)>& handle);

}  // namespace win32_test
