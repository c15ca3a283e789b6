// What only the Qt window does about the focus and closing; the cases every view passes are in the
// shared view suite.

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QTimer>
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

TEST_F(FocusTest, TheWindowRefusesToCloseOnTheWindowSystemsRequest) {
  QCloseEvent close;
  QApplication::sendEvent(view_->windowHandle(), &close);
  EXPECT_FALSE(close.isAccepted());
  EXPECT_FALSE(view_->close());
  EXPECT_TRUE(view_->isVisible());
  EXPECT_FALSE(host_->EventLoopEndRequested());
  EXPECT_EQ(QApplication::focusWidget(), Edit("MemUpdEdit"));
}

// The window refuses every close, so the end must come from the button through the event loop.
TEST_F(FocusTest, DontSaveAndQuitEndsTheRunningEventLoop) {
  QTimer::singleShot(0, view_.get(), [this] { Click("BitBtn1"); });
  QTimer::singleShot(5000, view_.get(), [] { QCoreApplication::exit(1); });  // rather fail than hang
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(host_->EventLoopEndRequested());
}

}  // namespace
}  // namespace qt_test
