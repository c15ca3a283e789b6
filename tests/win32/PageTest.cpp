// Changing the page from the keyboard and the mouse, and a page made active by the program.

#include <functional>

#include "DialogWindowFixture.h"

namespace win32_test {
namespace {

// One way of changing the page: `input` is played on the open dialog, then the zero-based `page`
// must be current and `focused` must name the control with the focus.
struct PageCase {
  const char* name;
  std::function<void(DialogWindowFixture&)> input;
  int page;
  const char* focused;  // the control with the model's focus, which the window's focus must follow
};

void PrintTo(const PageCase& c, std::ostream* os) {
  *os << c.name;
}

// The fixture already brings in the GoogleTest base class, so only the parameter interface is
// added here. TestWithParam would bring that base in a second time.
class PageChangeTest : public DialogWindowFixture, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageChangeTest, ShowsThePageAndFollowsTheFocus) {
  GetParam().input(*this);
  EXPECT_EQ(CurrentPage(), GetParam().page);
  // Stops the test here, since the next line dereferences the pointer.
  ASSERT_NE(ModelFocus(), nullptr);
  EXPECT_EQ(ModelFocus()->Name(), GetParam().focused);
  EXPECT_EQ(WindowFocus(), ModelFocus());
  const auto& pages = Control("PageControl").Children();
  // Checks each sheet and not just the current one, so a page left visible under the new one fails
  // too. The printed index tells which sheet was wrong.
  for (std::size_t i = 0; i < pages.size(); ++i)
    EXPECT_EQ(IsWindowVisible(view_->WindowOf(*pages[i])) != FALSE, static_cast<int>(i) == GetParam().page)
        << i;
}

// From the first edit, Shift+Tab reaches the tabs, then "Dont' Save and Quit", then "Save and Quit".
INSTANTIATE_TEST_SUITE_P(
    FormView, PageChangeTest,
    ::testing::Values(PageCase{"CtrlTabFromDontSaveAndQuit",
                               [](DialogWindowFixture& f) {
                                 // Two steps back lead from the edit over the tabs to "Dont' Save
                                 // and Quit", which lies outside the pages. Ctrl+Tab must work
                                 // from there as well, going from page 0 to page 1.
                                 f.Press(VK_TAB, kShift);
                                 f.Press(VK_TAB, kShift);
                                 f.Press(VK_TAB, kCtrl);
                               },
                               1, "SoundsBox"},
                      PageCase{"CtrlShiftTabFromSaveAndQuitWraps",
                               [](DialogWindowFixture& f) {
                                 // The third step back reaches "Save and Quit". Going backwards
                                 // from page 0 wraps to page 3, the last one, where the focus ends
                                 // on the tabs.
                                 for (int i = 0; i < 3; ++i) f.Press(VK_TAB, kShift);
                                 f.Press(VK_TAB, kCtrl | kShift);
                               },
                               3, "PageControl"},
                      PageCase{"RightArrowOnTheTabs",
                               [](DialogWindowFixture& f) {
                                 // One step back puts the focus on the tabs, where the arrow moves
                                 // from page 0 to page 1 and the focus goes on into the new page.
                                 f.Press(VK_TAB, kShift);
                                 f.Press(VK_RIGHT);
                               },
                               1, "SoundsBox"},
                      PageCase{"LeftArrowOnTheFirstTabDoesNotWrap",
                               [](DialogWindowFixture& f) {
                                 // Unlike Ctrl+Shift+Tab, the arrow stops at the end: page 0 stays
                                 // current and the tabs keep the focus.
                                 f.Press(VK_TAB, kShift);
                                 f.Press(VK_LEFT);
                               },
                               0, "PageControl"},
                      PageCase{"HomeOnTheTabsIsNotThePageControlsOwn",
                               [](DialogWindowFixture& f) {
                                 // The first click shows page 2 and moves the focus into it, to
                                 // BackColorChange. Only a second click, on the tab that is
                                 // already current, leaves the focus on the tabs, so that Home is
                                 // pressed there. The page must stay 2 and not jump to 0.
                                 f.ClickTab(2);
                                 f.ClickTab(2);  // the tabs take the focus
                                 f.Press(VK_HOME);
                               },
                               2, "PageControl"},
                      PageCase{"ClickOnTheColorsTab", [](DialogWindowFixture& f) { f.ClickTab(2); }, 2,
                               "BackColorChange"},
                      PageCase{"ClickOnTheAboutTabLeavesTheFocusOnTheTabs",
                               [](DialogWindowFixture& f) { f.ClickTab(3); }, 3, "PageControl"}),
    [](const auto& info) { return std::string(info.param.name); });

class PageTest : public DialogWindowFixture {};

TEST_F(PageTest, APageMadeActiveByTheProgramIsShownWithoutAPageChange) {
  // The page is set on the dialog's model and not by input, so this shows whether the windows
  // follow a change that no key or click caused.
  dialog_->SetActivePage(Control("TabSheet3"));
  Settle();
  EXPECT_EQ(CurrentPage(), 2);
  EXPECT_TRUE(IsWindowVisible(Window("TabSheet3")));
  EXPECT_FALSE(IsWindowVisible(Window("TabSheet1")));
  // The page-change handler would have moved the focus into the Colors page.
  EXPECT_EQ(ModelFocus(), &Control("MemUpdEdit"));
}

TEST_F(PageTest, TheWheelOverTheTabsDoesNotChangeThePage) {
  Press(VK_TAB, kShift);  // the tabs take the wheel when they have the focus
  RECT tab;
  TabCtrl_GetItemRect(Window("PageControl"), 0, &tab);
  // The tab's rectangle is in the tab control's client coordinates, while the mouse is moved in
  // screen coordinates.
  POINT over{(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2};
  ClientToScreen(Window("PageControl"), &over);
  // Depending on a system setting, Windows sends the wheel to the focused window or to the one
  // under the pointer. With both on the tabs, the message reaches them either way.
  MoveMouseTo(over);
  INPUT wheel{};
  wheel.type = INPUT_MOUSE;
  wheel.mi.dwFlags = MOUSEEVENTF_WHEEL;
  // One notch towards the user. The field is unsigned, so -120 is passed as 0xFFFFFF88.
  wheel.mi.mouseData = static_cast<DWORD>(-WHEEL_DELTA);
  SendInput(1, &wheel, sizeof(wheel));
  Settle();
  // The page is read in two ways, through CurrentPage and from the dialog's model, and neither may
  // have moved.
  EXPECT_EQ(CurrentPage(), 0);
  EXPECT_EQ(&dialog_->ActivePage(Control("PageControl")), &Control("TabSheet1"));
}

}  // namespace
}  // namespace win32_test
