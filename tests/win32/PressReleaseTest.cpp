// A click is a press and a release over the same control; Space clicks once, when it comes up.

#include "DialogWindowFixture.h"
#include "ModalAnswers.h"

namespace win32_test {
namespace {

// Drives the dialog with real mouse and key input and checks what each half of a click does.
// PressOn and ReleaseOver split the click in two, each moving the pointer before it touches the
// button, so a test can change pointer, focus or activation in between. The checks then compare
// the model's control with the window that shows it. Most tests use one check box that starts
// checked, so a single click shows as unchecked.
class PressReleaseTest : public DialogWindowFixture {
 protected:
  void PressOn(const char* name) {
    MoveMouseTo(CentreOf(Window(name)));
    MouseButton(true);
    Settle();
  }
  void ReleaseOver(const char* name) {
    MoveMouseTo(CentreOf(Window(name)));
    MouseButton(false);
    Settle();
  }
  // BM_GETSTATE returns the check mark and the focus along with the pushed bit, so the mask is
  // needed: a checked box held down gives at least 1 | 4 = 5, and only the 4 counts here.
  bool DrawnPushed(const char* name) const {
    return (SendMessageW(Window(name), BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
  }
};

TEST_F(PressReleaseTest, ThePressTakesTheFocusAndTheReleaseOverTheControlClicks) {
  PressOn("MemFreeCheckBox");
  EXPECT_EQ(ModelFocus(), &Control("MemFreeCheckBox"));
  EXPECT_EQ(WindowFocus(), &Control("MemFreeCheckBox"));
  EXPECT_TRUE(DrawnPushed("MemFreeCheckBox"));
  EXPECT_TRUE(Control("MemFreeCheckBox").Checked());  // nothing clicked yet

  ReleaseOver("MemFreeCheckBox");
  EXPECT_FALSE(DrawnPushed("MemFreeCheckBox"));
  EXPECT_FALSE(Control("MemFreeCheckBox").Checked());
  EXPECT_FALSE(Checked("MemFreeCheckBox"));
}

TEST_F(PressReleaseTest, AReleaseElsewhereClicksNothing) {
  PressOn("MemFreeCheckBox");
  ReleaseOver("Label1");
  EXPECT_FALSE(DrawnPushed("MemFreeCheckBox"));
  EXPECT_TRUE(Control("MemFreeCheckBox").Checked());
  EXPECT_EQ(WindowFocus(), &Control("MemFreeCheckBox"));

  // Not even on "Dont' Save and Quit", the way out.
  PressOn("BitBtn1");
  // Neither button may act: not the one pressed, nor the one under the pointer when the mouse
  // button comes up.
  ReleaseOver("SaveBtn");
  EXPECT_FALSE(host_->EventLoopEndRequested());
  EXPECT_EQ(file_.writes, 0);
}

TEST_F(PressReleaseTest, MovingAwayAndBackBeforeTheReleaseStillClicks) {
  PressOn("MemFreeCheckBox");
  MoveMouseTo(CentreOf(Window("Label1")));
  Settle();
  ReleaseOver("MemFreeCheckBox");
  EXPECT_FALSE(Control("MemFreeCheckBox").Checked());
}

TEST_F(PressReleaseTest, ThePressClicksIfTheWindowIsActiveAgainAtTheRelease) {
  const HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                                     nullptr, GetModuleHandleW(nullptr), nullptr);
  // Another window active at the release: no click.
  PressOn("MemFreeCheckBox");
  ASSERT_TRUE(DrawnPushed("MemFreeCheckBox"));
  SetForegroundWindow(other);
  Settle();
  // The pointer is back over the pressed check box, so the lost activation is all that sets this
  // apart from an ordinary click. Armed must be null afterwards, or a later release could complete
  // this press.
  ReleaseOver("MemFreeCheckBox");
  EXPECT_EQ(dialog_->Armed(), nullptr);
  EXPECT_TRUE(Control("MemFreeCheckBox").Checked());
  // The activation taken and handed back between the press and the release: the click stands.
  SetForegroundWindow(view_->Handle());
  Settle();
  PressOn("MemFreeCheckBox");
  SetForegroundWindow(other);
  Settle();
  SetForegroundWindow(view_->Handle());
  Settle();
  ReleaseOver("MemFreeCheckBox");
  EXPECT_FALSE(Control("MemFreeCheckBox").Checked());
  DestroyWindow(other);
}

TEST_F(PressReleaseTest, AHeldSpaceClicksOnceWhenItComesUp) {
  Click("MemFreeCheckBox");  // the focus on the check box, now unchecked
  ASSERT_FALSE(Control("MemFreeCheckBox").Checked());
  KeyDown(VK_SPACE);
  // Six downs in all without an up between them, then one up: the box must go from unchecked to
  // checked just once, and stay drawn pushed until then.
  for (int repeat = 0; repeat < 5; ++repeat) KeyDown(VK_SPACE);  // the keyboard's repeats
  Settle();
  EXPECT_FALSE(Control("MemFreeCheckBox").Checked());
  EXPECT_TRUE(DrawnPushed("MemFreeCheckBox"));
  KeyUp(VK_SPACE);
  Settle();
  EXPECT_TRUE(Control("MemFreeCheckBox").Checked());
  EXPECT_TRUE(Checked("MemFreeCheckBox"));
  EXPECT_FALSE(DrawnPushed("MemFreeCheckBox"));
}

TEST_F(PressReleaseTest, SpaceLetGoAfterTheFocusMovedOnClicksNothing) {
  Click("MemFreeCheckBox");
  KeyDown(VK_SPACE);
  // The Space is still down here, so its release goes to a control that never got the press.
  // Neither box may change.
  Press(VK_TAB);  // to FreePhysEdit, which is now disabled: on to LogCheckBox
  KeyUp(VK_SPACE);
  Settle();
  EXPECT_FALSE(Control("MemFreeCheckBox").Checked());
  EXPECT_FALSE(Control("LogCheckBox").Checked());
  EXPECT_FALSE(DrawnPushed("MemFreeCheckBox"));
}

TEST_F(PressReleaseTest, AColorPanelIsPressedWithoutTakingTheFocusAndClicksOnRelease) {
  ClickTab(2);
  ASSERT_EQ(ModelFocus(), &Control("BackColorChange"));
  PressOn("LowColorPanel");
  EXPECT_EQ(dialog_->Armed(), &Control("LowColorPanel"));
  EXPECT_EQ(WindowFocus(), &Control("BackColorChange"));
  bool opened = false;
  {
    // The answers must be in place before the release, because the modal dialog it opens keeps
    // ReleaseOver from returning until something closes it. #32770 is the window class of standard
    // dialogs.
    ModalAnswers answers({{[](HWND modal) { return ClassOf(modal) == L"#32770"; },
                           [&opened](HWND picker) {
                             opened = true;
                             ClickAt(CentreOf(GetDlgItem(picker, IDCANCEL)));
                           }}});
    ReleaseOver("LowColorPanel");
  }
  EXPECT_TRUE(opened);
  EXPECT_EQ(dialog_->Armed(), nullptr);
  EXPECT_EQ(WindowFocus(), &Control("BackColorChange"));
}

}  // namespace
}  // namespace win32_test
