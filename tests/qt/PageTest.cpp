// What only the Qt window does about pages; the page cases every view passes are in the shared view
// suite.

#include <QSignalSpy>
#include <QTabWidget>

#include "DialogWindowFixture.h"

namespace qt_test {
namespace {

class PageTest : public DialogWindowFixture {};

// A page the program makes active must not reach the binding as the user's page change.
TEST_F(PageTest, APageMadeActiveByTheProgramRaisesNoTabChange) {
  auto* tabs = static_cast<QTabWidget*>(Widget("PageControl"));
  QSignalSpy changes(tabs, &QTabWidget::currentChanged);
  dialog_->SetActivePage(Control("TabSheet3"));
  EXPECT_EQ(tabs->currentIndex(), 2);
  EXPECT_EQ(changes.count(), 0);
}

}  // namespace
}  // namespace qt_test
