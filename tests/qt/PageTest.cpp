// Changing the page from the keyboard and the mouse, and a page made active by the program.

#include <QApplication>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <functional>

#include "DialogWindowFixture.h"

namespace qt_test {
namespace {

struct PageCase {
  const char* name;
  std::function<void(DialogWindowFixture&)> input;
  // Counted from 0, in tab order.
  int page;
  const char* focused;  // the control with the model's focus, which Qt's focus must follow
};

void PrintTo(const PageCase& c, std::ostream* os) {
  *os << c.name;
}

class PageChangeTest : public DialogWindowFixture, public ::testing::WithParamInterface<PageCase> {
 protected:
  // A notebook's focus lies on its tab bar, not on the QTabWidget that stands for the control, so
  // comparing with the widget itself would fail.
  QWidget* QtFocusOf(const toolkit::Control& control) const {
    QWidget* widget = view_->WidgetOf(control);
    if (control.GetKind() == toolkit::Kind::Notebook) return static_cast<QTabWidget*>(widget)->tabBar();
    return widget;
  }
};

// Checks three things after the input: the page shown, the control the model has focused, and that
// Qt's focus is on that same control's widget.
TEST_P(PageChangeTest, ShowsThePageAndFollowsTheFocus) {
  GetParam().input(*this);
  EXPECT_EQ(CurrentPage(), GetParam().page);
  ASSERT_NE(ModelFocus(), nullptr);
  EXPECT_EQ(ModelFocus()->Name(), GetParam().focused);
  EXPECT_EQ(QApplication::focusWidget(), QtFocusOf(*ModelFocus()));
}

// From the first edit, Shift+Tab reaches the tabs, then "Dont' Save and Quit", then "Save and Quit".
INSTANTIATE_TEST_SUITE_P(
    FormView, PageChangeTest,
    ::testing::Values(PageCase{"CtrlTabFromDontSaveAndQuit",
                               [](DialogWindowFixture& f) {
                                 // Two steps back reach the tabs and then "Dont' Save and Quit".
                                 // Ctrl+Tab from there turns page 0 into page 1 although the focus
                                 // is outside the notebook, and moves the focus into the new page.
                                 f.Press(Qt::Key_Backtab, Qt::ShiftModifier);
                                 f.Press(Qt::Key_Backtab, Qt::ShiftModifier);
                                 f.Press(Qt::Key_Tab, Qt::ControlModifier);
                               },
                               1, "SoundsBox"},
                      PageCase{"CtrlShiftTabFromSaveAndQuitWraps",
                               [](DialogWindowFixture& f) {
                                 // Three steps back end on "Save and Quit". Going backwards from
                                 // page 0 then wraps to page 3, the last one.
                                 for (int i = 0; i < 3; ++i) f.Press(Qt::Key_Backtab, Qt::ShiftModifier);
                                 f.Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
                               },
                               3, "PageControl"},
                      PageCase{"RightArrowOnTheTabs",
                               [](DialogWindowFixture& f) {
                                 // One step back is enough to put the focus on the tabs, where the
                                 // arrow key changes the page.
                                 f.Press(Qt::Key_Backtab, Qt::ShiftModifier);
                                 f.Press(Qt::Key_Right);
                               },
                               1, "SoundsBox"},
                      PageCase{"ClickOnTheColorsTab", [](DialogWindowFixture& f) { f.ClickTab(2); }, 2,
                               "BackColorChange"},
                      PageCase{"ClickOnTheAboutTabLeavesTheFocusOnTheTabs",
                               [](DialogWindowFixture& f) { f.ClickTab(3); }, 3, "PageControl"}),
    [](const auto& info) { return std::string(info.param.name); });

class PageTest : public DialogWindowFixture {};

TEST_F(PageTest, APageMadeActiveByTheProgramIsShownWithoutAPageChange) {
  auto* tabs = static_cast<QTabWidget*>(Widget("PageControl"));
  // Attached before the change, so that a signal sent during SetActivePage is counted.
  QSignalSpy changes(tabs, &QTabWidget::currentChanged);
  dialog_->SetActivePage(Control("TabSheet3"));
  EXPECT_EQ(tabs->currentIndex(), 2);
  EXPECT_EQ(changes.count(), 0);
  // The page-change handler would have moved the focus into the Colors page.
  EXPECT_EQ(ModelFocus(), &Control("MemUpdEdit"));
}

TEST_F(PageTest, TheWheelOverTheTabsDoesNotChangeThePage) {
  QTabBar* tabBar = static_cast<QTabWidget*>(Widget("PageControl"))->tabBar();
  const QPointF at = tabBar->tabRect(0).center();
  // A turn of -120 is one notch downwards, which a plain QTabBar answers by going to the next tab.
  // An upward turn would prove nothing, as there is no tab before the first.
  QWheelEvent wheel(at, tabBar->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(tabBar, &wheel);
  EXPECT_EQ(CurrentPage(), 0);
  // The model is checked as well as the widget, so that the two cannot drift apart unnoticed.
  EXPECT_EQ(&dialog_->ActivePage(Control("PageControl")), &Control("TabSheet1"));
}

}  // namespace
}  // namespace qt_test
