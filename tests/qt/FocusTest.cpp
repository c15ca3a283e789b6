// What only the Qt window does about the focus and closing; the cases every view passes are in the
// shared view suite.

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QWindow>

#include "DialogWindowFixture.h"

namespace qt_test {
namespace {

class FocusTest : public DialogWindowFixture {};

// A paste from the context menu of another edit would change a field the focus is not in.
TEST_F(FocusTest, OnlyTheFocusedEditOpensItsContextMenu) {
  const auto openMenu = [](QWidget* edit) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, edit->rect().center(),
                            edit->mapToGlobal(edit->rect().center()));
    QApplication::sendEvent(edit, &event);
    QWidget* menu = QApplication::activePopupWidget();
    if (menu != nullptr) menu->close();
    return menu != nullptr;
  };
  EXPECT_FALSE(openMenu(Edit("CPUUpdEdit")));
  EXPECT_TRUE(openMenu(Edit("MemUpdEdit")));
}

// Shift+Tab reaches Qt as a key of its own or, from some keyboards, as Tab with Shift held.
TEST_F(FocusTest, TabWithShiftHeldMovesBackLikeShiftTab) {
  Press(Qt::Key_Tab);
  ASSERT_EQ(ModelFocus(), &Control("CPUUpdEdit"));
  Press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(ModelFocus(), &Control("MemUpdEdit"));
  EXPECT_EQ(QApplication::focusWidget(), Edit("MemUpdEdit"));
}

TEST_F(FocusTest, TheWindowRefusesToCloseOnTheWindowSystemsRequest) {
  QCloseEvent close;
  QApplication::sendEvent(view_->windowHandle(), &close);
  EXPECT_FALSE(close.isAccepted());
  EXPECT_FALSE(view_->close());
  EXPECT_TRUE(view_->isVisible());
  EXPECT_FALSE(host_->EventLoopEndRequested());
  EXPECT_EQ(QApplication::focusWidget(), Edit("MemUpdEdit"));
}

}  // namespace
}  // namespace qt_test
