#pragma once

#include <windows.h>

#include <string>

namespace test_support {

// A console as standard input and output, for as long as the object lives: the one this program
// runs in, or else one of its own.
class OwnConsole {
 public:
  OwnConsole() {
    screen_ = Opened(L"CONOUT$");
    // Wine attaches a program started without a terminal to a console that has no screen.
    if (screen_ == INVALID_HANDLE_VALUE && FreeConsole() && AllocConsole()) {
      allocated_ = true;
      screen_ = Opened(L"CONOUT$");
    }
    if (screen_ == INVALID_HANDLE_VALUE) return;
    keyboard_ = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
    outputBefore_ = GetStdHandle(STD_OUTPUT_HANDLE);
    inputBefore_ = GetStdHandle(STD_INPUT_HANDLE);
    SetStdHandle(STD_OUTPUT_HANDLE, screen_);
    SetStdHandle(STD_INPUT_HANDLE, keyboard_);
  }
  ~OwnConsole() {
    if (screen_ == INVALID_HANDLE_VALUE) return;
    SetStdHandle(STD_OUTPUT_HANDLE, outputBefore_);
    SetStdHandle(STD_INPUT_HANDLE, inputBefore_);
    CloseHandle(screen_);
    CloseHandle(keyboard_);
    if (allocated_) FreeConsole();
  }
  OwnConsole(const OwnConsole&) = delete;
  OwnConsole& operator=(const OwnConsole&) = delete;

  bool Made() const { return screen_ != INVALID_HANDLE_VALUE && keyboard_ != INVALID_HANDLE_VALUE; }

  // The first characters of the line the cursor is on.
  std::wstring CursorLine(DWORD count) const {
    CONSOLE_SCREEN_BUFFER_INFO information{};
    GetConsoleScreenBufferInfo(screen_, &information);
    std::wstring text(count, L'\0');
    DWORD read = 0;
    const COORD lineStart{0, information.dwCursorPosition.Y};
    ReadConsoleOutputCharacterW(screen_, text.data(), count, lineStart, &read);
    text.resize(read);
    return text;
  }

  // Each character as a key pressed and released; "\r" is Enter.
  void Type(const std::wstring& text) const {
    for (const wchar_t character : text) {
      INPUT_RECORD keys[2]{};
      for (int i = 0; i < 2; ++i) {
        keys[i].EventType = KEY_EVENT;
        keys[i].Event.KeyEvent.bKeyDown = i == 0;
        keys[i].Event.KeyEvent.wRepeatCount = 1;
        keys[i].Event.KeyEvent.wVirtualKeyCode = character == L'\r' ? VK_RETURN : 0;
        keys[i].Event.KeyEvent.uChar.UnicodeChar = character;
      }
      DWORD written = 0;
      WriteConsoleInputW(keyboard_, keys, 2, &written);
    }
  }

 private:
  // A console's screen that answers as one, or nothing.
  static HANDLE Opened(const wchar_t* name) {
    const HANDLE screen = CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO information{};
    if (screen == INVALID_HANDLE_VALUE || GetConsoleScreenBufferInfo(screen, &information)) return screen;
    CloseHandle(screen);
    return INVALID_HANDLE_VALUE;
  }

  HANDLE screen_ = INVALID_HANDLE_VALUE;
  HANDLE keyboard_ = INVALID_HANDLE_VALUE;
  HANDLE outputBefore_ = nullptr;
  HANDLE inputBefore_ = nullptr;
  bool allocated_ = false;
};

}  // namespace test_support
