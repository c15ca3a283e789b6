// The model's text is in the ANSI code page: what the Win32 window is given that the code page
// cannot hold is not taken.

#include "DialogWindowFixture.h"

namespace win32_test {
namespace {

class CodePageTest : public DialogWindowFixture {};

TEST_F(CodePageTest, APasteTheCodePageCannotHoldChangesNothing) {
  SendKey(views_test::ViewKey::End);
  Paste(
      "1\xC4\x80"
      "2");  // 1, A with macron, 2
  EXPECT_EQ(WindowText("MemUpdEdit"), L"30");
  EXPECT_EQ(Control("MemUpdEdit").Text(), "30");
}

}  // namespace
}  // namespace win32_test
