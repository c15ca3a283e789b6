// Standard output on a console: the program's UTF-8 text appears on the screen as its characters,
// whatever the console's code page, also when a flush cuts a character in two.

#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>
#include <sstream>
#include <string>

#include "platform/win32/WideConsoleOutput.h"

namespace {

// A console's screen as standard output, for as long as the object lives: the one this program
// runs in, or else one of its own.
class OwnConsole {
 public:
  OwnConsole() {
    screen_ = Screen();
    // Wine attaches a program started without a terminal to a console that has no screen.
    if (screen_ == INVALID_HANDLE_VALUE && FreeConsole() && AllocConsole()) {
      allocated_ = true;
      screen_ = Screen();
    }
    if (screen_ == INVALID_HANDLE_VALUE) return;
    before_ = GetStdHandle(STD_OUTPUT_HANDLE);
    SetStdHandle(STD_OUTPUT_HANDLE, screen_);
  }
  ~OwnConsole() {
    if (screen_ == INVALID_HANDLE_VALUE) return;
    SetStdHandle(STD_OUTPUT_HANDLE, before_);
    CloseHandle(screen_);
    if (allocated_) FreeConsole();
  }
  OwnConsole(const OwnConsole&) = delete;
  OwnConsole& operator=(const OwnConsole&) = delete;

  bool Made() const { return screen_ != INVALID_HANDLE_VALUE; }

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

 private:
  static HANDLE Screen() {
    const HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO information{};
    if (screen == INVALID_HANDLE_VALUE || GetConsoleScreenBufferInfo(screen, &information)) return screen;
    CloseHandle(screen);
    return INVALID_HANDLE_VALUE;
  }

  HANDLE screen_ = INVALID_HANDLE_VALUE;
  HANDLE before_ = nullptr;
  bool allocated_ = false;
};

TEST(WideConsoleOutputTest, ShowsEveryCharacterAsItself) {
  OwnConsole console;
  if (!console.Made()) GTEST_SKIP() << "no console can be made here";
  // Neither character is in the OEM code pages a console starts with.
  SetConsoleOutputCP(437);
  std::ostringstream elsewhere;
  std::ostream stream(elsewhere.rdbuf());
  {
    const platform::WideConsoleOutput output(STD_OUTPUT_HANDLE, stream);
    stream << "\ncaf\xC3" << std::flush;  // a line of its own; é cut after its first byte
    stream << "\xA9 \xC4\x80 \xE2\x82\xAC" << std::flush;
  }
  EXPECT_EQ(console.CursorLine(8), L"caf\u00E9 \u0100 \u20AC");
  EXPECT_EQ(elsewhere.str(), "") << "the text went to the stream's own buffer";
  EXPECT_EQ(stream.rdbuf(), elsewhere.rdbuf()) << "the stream's own buffer was not put back";
}

// A file or a pipe keeps the stream's own buffer and gets the bytes.
TEST(WideConsoleOutputTest, LeavesAStreamThatIsNoConsoleAlone) {
  const HANDLE before = GetStdHandle(STD_OUTPUT_HANDLE);
  const HANDLE file = CreateFileW(L"NUL", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  SetStdHandle(STD_OUTPUT_HANDLE, file);
  std::ostringstream text;
  {
    const platform::WideConsoleOutput output(STD_OUTPUT_HANDLE, text);
    text << "caf\xC3\xA9";
  }
  SetStdHandle(STD_OUTPUT_HANDLE, before);
  CloseHandle(file);
  EXPECT_EQ(text.str(), "caf\xC3\xA9");
}

}  // namespace
