// The window's focus follows the model's: after every key, click and message box, and with the whole
// text of an edit selected when the focus enters it other than by a click into it.

#include <functional>

#include "DialogWindowFixture.h"
#include "ModalAnswers.h"

namespace win32_test {
namespace {

constexpr wchar_t kNotANumber[] = L"The value you have typed doesn't seem to be a valid number !";

struct LeaveCase {
  const char* name;
  std::function<void(DialogWindowFixture&)> leave;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
  *os << c.name;
}

class RefusedEntryTest : public DialogWindowFixture, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(RefusedEntryTest, TheBoxClosesOntoTheRefusedEditAndTheActionIsDropped) {
  Type(L"abc");  // replaces the selected "30"
  BoxSeen seen;
  {
    ModalAnswers answers({AnswerBox(ClickOn(L"OK"), &seen)});
    GetParam().leave(*this);
    EXPECT_TRUE(answers.AllAnswered());
  }
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.title, L"setup");
  EXPECT_EQ(seen.text, kNotANumber);

  EXPECT_EQ(GetForegroundWindow(), view_->Handle());
  EXPECT_EQ(ModelFocus(), &Control("MemUpdEdit"));
  EXPECT_EQ(WindowFocus(), &Control("MemUpdEdit"));
  EXPECT_EQ(SelectedText("MemUpdEdit"), L"abc");
  // Whatever was pressed did not happen.
  EXPECT_EQ(CurrentPage(), 0);
  EXPECT_TRUE(Control("MemFreeCheckBox").Checked());
  EXPECT_TRUE(Checked("MemFreeCheckBox"));
  EXPECT_FALSE(host_->EventLoopEndRequested());

  Type(L"45");  // typing goes on in the edit
  EXPECT_EQ(WindowText("MemUpdEdit"), L"45");
  EXPECT_EQ(Control("MemUpdEdit").Text(), "45");
}

INSTANTIATE_TEST_SUITE_P(
    FormView, RefusedEntryTest,
    ::testing::Values(LeaveCase{"Tab", [](DialogWindowFixture& f) { f.Press(VK_TAB); }},
                      LeaveCase{"Enter", [](DialogWindowFixture& f) { f.Press(VK_RETURN); }},
                      LeaveCase{"CtrlTab", [](DialogWindowFixture& f) { f.Press(VK_TAB, kCtrl); }},
                      LeaveCase{"ClickOnAnotherEdit", [](DialogWindowFixture& f) { f.Click("CPUUpdEdit"); }},
                      LeaveCase{"ClickOnACheckBox",
                                [](DialogWindowFixture& f) { f.Click("MemFreeCheckBox"); }},
                      LeaveCase{"ClickOnDontSaveAndQuit", [](DialogWindowFixture& f) { f.Click("BitBtn1"); }},
                      LeaveCase{"ClickOnAnotherTab", [](DialogWindowFixture& f) { f.ClickTab(1); }}),
    [](const auto& info) { return std::string(info.param.name); });

class FocusTest : public DialogWindowFixture {
 protected:
  static void ClickDontSaveAndQuit(DialogWindowFixture& fixture) {
    ClickAt(CentreOf(static_cast<FocusTest&>(fixture).Window("BitBtn1")));
  }
};

TEST_F(FocusTest, TheFirstActivationPutsTheFocusInTheFirstEditWithItsTextSelected) {
  EXPECT_EQ(WindowFocus(), &Control("MemUpdEdit"));
  EXPECT_EQ(SelectedText("MemUpdEdit"), L"30");
}

TEST_F(FocusTest, EnteringAnEditByKeySelectsItsTextAndByAClickPlacesTheCaret) {
  Press(VK_TAB);
  EXPECT_EQ(WindowFocus(), &Control("CPUUpdEdit"));
  EXPECT_EQ(SelectedText("CPUUpdEdit"), L"5");

  Press(VK_TAB, kShift);
  EXPECT_EQ(WindowFocus(), &Control("MemUpdEdit"));
  EXPECT_EQ(SelectedText("MemUpdEdit"), L"30");

  Click("DelayEdit");
  EXPECT_EQ(ModelFocus(), &Control("DelayEdit"));
  EXPECT_EQ(WindowFocus(), &Control("DelayEdit"));
  EXPECT_EQ(SelectedText("DelayEdit"), L"");
}

TEST_F(FocusTest, ACheckBoxTogglesOnceByClickAndBySpace) {
  Click("MemFreeCheckBox");
  EXPECT_FALSE(Control("MemFreeCheckBox").Checked());
  EXPECT_FALSE(Checked("MemFreeCheckBox"));
  EXPECT_FALSE(IsWindowEnabled(Window("FreePhysEdit")));
  EXPECT_EQ(WindowFocus(), &Control("MemFreeCheckBox"));

  Press(VK_SPACE);
  EXPECT_TRUE(Control("MemFreeCheckBox").Checked());
  EXPECT_TRUE(Checked("MemFreeCheckBox"));
  EXPECT_TRUE(IsWindowEnabled(Window("FreePhysEdit")));
}

TEST_F(FocusTest, EscapeDoesNothing) {
  Press(VK_ESCAPE);
  EXPECT_EQ(WindowFocus(), &Control("MemUpdEdit"));
  EXPECT_EQ(WindowText("MemUpdEdit"), L"30");
  EXPECT_TRUE(IsWindowVisible(view_->Handle()));
}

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

// The window refuses every close, so the end must come from the button through the message loop.
TEST_F(FocusTest, DontSaveAndQuitEndsTheRunningMessageLoop) {
  RunMessageLoopUntilItEnds(1000, &ClickDontSaveAndQuit, 5000);
  EXPECT_TRUE(host_->EventLoopEndRequested());
  EXPECT_EQ(file_.writes, 0);
}

}  // namespace
}  // namespace win32_test
