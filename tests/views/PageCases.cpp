// Changing the page from the keyboard and the mouse, and a page made active by the program.

#include <functional>
#include <ostream>
#include <string>

#include "ViewFixture.h"

namespace views_test {
namespace {

struct PageCase {
  const char* name;
  std::function<void(ViewDriver&)> input;
  int page;
  const char* focused;  // the control with the model's focus, which the window's focus must follow
};

void PrintTo(const PageCase& c, std::ostream* os) {
  *os << c.name;
}

class SharedPageChangeTest : public ViewFixture, public ::testing::WithParamInterface<PageCase> {};

TEST_P(SharedPageChangeTest, ShowsThePageAndFollowsTheFocus) {
  GetParam().input(*this);
  EXPECT_EQ(CurrentPage(), GetParam().page);
  ASSERT_NE(ModelFocus(), nullptr);
  EXPECT_EQ(ModelFocus()->Name(), GetParam().focused);
  EXPECT_EQ(ShownFocus(), ModelFocus());
  const auto& pages = Control("PageControl").Children();
  for (std::size_t i = 0; i < pages.size(); ++i)
    EXPECT_EQ(Shown(*pages[i]).visible, static_cast<int>(i) == GetParam().page) << i;
}

// From the first edit, Shift+Tab reaches the tabs, then "Dont' Save and Quit", then "Save and Quit".
INSTANTIATE_TEST_SUITE_P(
    View, SharedPageChangeTest,
    ::testing::Values(PageCase{"CtrlTabFromDontSaveAndQuit",
                               [](ViewDriver& view) {
                                 view.SendKey(ViewKey::Tab, kWithShift);
                                 view.SendKey(ViewKey::Tab, kWithShift);
                                 view.SendKey(ViewKey::Tab, kWithCtrl);
                               },
                               1, "SoundsBox"},
                      PageCase{"CtrlShiftTabFromSaveAndQuitWraps",
                               [](ViewDriver& view) {
                                 for (int i = 0; i < 3; ++i) view.SendKey(ViewKey::Tab, kWithShift);
                                 view.SendKey(ViewKey::Tab, kWithCtrl | kWithShift);
                               },
                               3, "PageControl"},
                      PageCase{"RightArrowOnTheTabs",
                               [](ViewDriver& view) {
                                 view.SendKey(ViewKey::Tab, kWithShift);
                                 view.SendKey(ViewKey::Right);
                               },
                               1, "SoundsBox"},
                      PageCase{"LeftArrowOnTheFirstTabDoesNotWrap",
                               [](ViewDriver& view) {
                                 view.SendKey(ViewKey::Tab, kWithShift);
                                 view.SendKey(ViewKey::Left);
                               },
                               0, "PageControl"},
                      PageCase{"HomeOnTheTabsIsNotThePageControlsOwn",
                               [](ViewDriver& view) {
                                 view.ClickPageTab(2);
                                 view.ClickPageTab(2);  // the tabs take the focus
                                 view.SendKey(ViewKey::Home);
                               },
                               2, "PageControl"},
                      PageCase{"ClickOnTheColorsTab", [](ViewDriver& view) { view.ClickPageTab(2); }, 2,
                               "BackColorChange"},
                      PageCase{"ClickOnTheAboutTabLeavesTheFocusOnTheTabs",
                               [](ViewDriver& view) { view.ClickPageTab(3); }, 3, "PageControl"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

class SharedPageTest : public ViewFixture {};

TEST_F(SharedPageTest, APageMadeActiveByTheProgramIsShownWithoutAPageChange) {
  Dialog().SetActivePage(Control("TabSheet3"));
  Settle();
  EXPECT_EQ(CurrentPage(), 2);
  EXPECT_TRUE(Shown(Control("TabSheet3")).visible);
  EXPECT_FALSE(Shown(Control("TabSheet1")).visible);
  // The page-change handler would have moved the focus into the Colors page.
  EXPECT_EQ(ModelFocus(), &Control("MemUpdEdit"));
}

TEST_F(SharedPageTest, TheWheelOverTheTabsDoesNotChangeThePage) {
  SendKey(ViewKey::Tab, kWithShift);  // the tabs take the wheel when they have the focus
  TurnWheelOverPageTab(0);
  EXPECT_EQ(CurrentPage(), 0);
  EXPECT_EQ(&Dialog().ActivePage(Control("PageControl")), &Control("TabSheet1"));
}

}  // namespace
}  // namespace views_test
