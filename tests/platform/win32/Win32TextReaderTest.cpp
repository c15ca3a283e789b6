// Standard input typed into a console: its characters, whatever the console's code page, up to a
// line that starts with Ctrl+Z.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "OwnConsole.h"
#include "platform/win32/Win32TextReader.h"

namespace {

TEST(Win32TextReaderTest, TakesWhatIsTypedAsItsCharacters) {
  test_support::OwnConsole console;
  if (!console.Made()) GTEST_SKIP() << "no console can be made here";
  // é is 0x82 in this code page, which an import would have taken for another character.
  SetConsoleCP(850);
  console.Type(L"WAVFile = caf\u00E9.wav\r\u001A\r");
  const platform::TextRead read = platform::Win32TextReader().ReadStandardInput(1 << 20);
  EXPECT_EQ(read.outcome, platform::TextRead::Outcome::Read) << read.reason;
  EXPECT_EQ(read.text, "WAVFile = caf\xC3\xA9.wav\r\n");
}

}  // namespace
