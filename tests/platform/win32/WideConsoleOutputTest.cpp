// Standard output on a console: the program's UTF-8 text appears on the screen as its characters,
// whatever the console's code page, also when a flush cuts a character in two.

#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>
#include <sstream>
#include <string>

#include "OwnConsole.h"
#include "platform/win32/WideConsoleOutput.h"

namespace {

TEST(WideConsoleOutputTest, ShowsEveryCharacterAsItself) {
  test_support::OwnConsole console;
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
