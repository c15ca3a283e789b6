#include "RealInput.h"

namespace win32_test {
namespace {

constexpr int kQuietMilliseconds = 30;
// The system's own timer message, which blinks the caret; the headers do not name it.
constexpr UINT kSystemTimer = 0x0118;

bool IsExtendedKey(WORD virtualKey) {
  switch (virtualKey) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_INSERT:
    case VK_DELETE:
    case VK_PRIOR:
    case VK_NEXT:
      return true;
    default:
      return false;
  }
}

void SendKey(WORD virtualKey, bool up, bool extended) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
  SendInput(1, &input, sizeof(input));
}

void SendKey(WORD virtualKey, bool up) {
  SendKey(virtualKey, up, IsExtendedKey(virtualKey));
}

void SendCharacter(wchar_t character) {
  INPUT inputs[2]{};
  for (INPUT& input : inputs) {
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = character;
    input.ki.dwFlags = KEYEVENTF_UNICODE;
  }
  inputs[1].ki.dwFlags |= KEYEVENTF_KEYUP;
  SendInput(2, inputs, sizeof(INPUT));
}

void WithModifiers(unsigned modifiers, bool up) {
  const WORD keys[] = {VK_SHIFT, VK_CONTROL, VK_MENU};
  const unsigned flags[] = {kShift, kCtrl, kAlt};
  for (int i = 0; i < 3; ++i) {
    if ((modifiers & flags[i]) != 0) SendKey(keys[i], up);
  }
}

}  // namespace

void KeyDown(WORD virtualKey) {
  SendKey(virtualKey, false);
}

void KeyUp(WORD virtualKey) {
  SendKey(virtualKey, true);
}

void Stroke(WORD virtualKey, unsigned modifiers) {
  WithModifiers(modifiers, false);
  SendKey(virtualKey, false);
  SendKey(virtualKey, true);
  WithModifiers(modifiers, true);
}

void StrokeKeypadEnter() {
  SendKey(VK_RETURN, false, true);
  SendKey(VK_RETURN, true, true);
}

void TypeKeys(const std::wstring& text) {
  for (wchar_t character : text) {
    const SHORT key = VkKeyScanW(character);
    const unsigned shiftState = key == -1 ? 0 : static_cast<unsigned>((key >> 8) & 0xFF);
    // Only keys reached with Shift alone: Ctrl or Alt with a key means a command, not a character.
    if (key == -1 || (shiftState & ~1u) != 0) {
      SendCharacter(character);
    } else {
      Stroke(static_cast<WORD>(key & 0xFF), shiftState != 0 ? kShift : kNoModifier);
    }
  }
}

void MoveMouseTo(POINT screen) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  // Absolute positions run from 0 to 65535 across the primary screen.
  input.mi.dx = MulDiv(screen.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
  input.mi.dy = MulDiv(screen.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &input, sizeof(input));
}

void MouseButton(bool down) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
  SendInput(1, &input, sizeof(input));
}

void ClickAt(POINT screen) {
  MoveMouseTo(screen);
  MouseButton(true);
  MouseButton(false);
}

POINT CentreOf(HWND window) {
  RECT frame;
  GetWindowRect(window, &frame);
  return {(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2};
}

void ProcessPendingMessages(const std::function<void(const MSG&)>& handle) {
  // Input reaches the queue through the system's input thread: wait for a quiet moment. Timers
  // (the caret's blinking among them) never fall quiet and do not count.
  for (int quiet = 0; quiet < 2;) {
    MSG message;
    bool any = false;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) continue;
      any = any || (message.message != WM_TIMER && message.message != kSystemTimer);
      handle(message);
    }
    if (any) {
      quiet = 0;
    } else {
      ++quiet;
      MsgWaitForMultipleObjects(0, nullptr, FALSE, kQuietMilliseconds, QS_ALLINPUT);
    }
  }
}

}  // namespace win32_test
