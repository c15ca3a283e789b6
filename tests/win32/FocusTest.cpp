// What only the Win32 window does about the focus and closing; the cases every view passes are in
// the shared view suite.

#include "DialogWindowFixture.h"

namespace win32_test {
namespace {

class FocusTest : public DialogWindowFixture {};

TEST_F(FocusTest, TheWindowRefusesToClose) {
  Press(VK_F4, kAlt);
  PostMessageW(view_->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);  // the close box and the window menu's Close
  Settle();
  EXPECT_TRUE(IsWindowVisible(view_->Handle()));
  EXPECT_FALSE(host_->EventLoopEndRequested());
  EXPECT_EQ(WindowFocus(), &Control("MemUpdEdit"));
}

TEST_F(FocusTest, ComingBackFromAnotherWindowPutsTheFocusWhereTheModelHasIt) {
  Press(VK_TAB);
  ASSERT_EQ(WindowFocus(), &Control("CPUUpdEdit"));
  const HWND other = CreateWindowExW(0, L"EDIT", L"", WS_POPUP | WS_VISIBLE, 0, 0, 80, 20, nullptr, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
  SetForegroundWindow(other);
  SetFocus(other);
  Settle();
  ASSERT_NE(GetActiveWindow(), view_->Handle());
  SetForegroundWindow(view_->Handle());
  Settle();
  DestroyWindow(other);
  EXPECT_EQ(WindowFocus(), &Control("CPUUpdEdit"));
  EXPECT_EQ(ModelFocus(), &Control("CPUUpdEdit"));
}

}  // namespace
}  // namespace win32_test
