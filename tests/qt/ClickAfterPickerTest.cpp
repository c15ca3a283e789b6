// A click on "Save and Quit" made as the file picker closed, which the program sees only once the
// picker is gone: its press and release reach the window in the orders a busy machine hands them on.

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <memory>
#include <ostream>
#include <string>

#include "DialogWindowFixture.h"
#include "ModalAnswers.h"

namespace qt_test {
namespace {

// Where a press or a release of the click arrives.
enum class Arrival {
  ClosedList,      // the picker's name-field completion list, hidden, still holding the mouse
  WindowWhenBusy,  // the window, while the picker's loop winds down
  WindowAfter,     // the window, once the picker's call has returned
};

struct LateClick {
  const char* name;
  Arrival press;
  Arrival release;
};
void PrintTo(const LateClick& click, std::ostream* out) {
  *out << click.name;
}
std::string CaseName(const ::testing::TestParamInfo<LateClick>& tested) {
  return tested.param.name;
}

class ClickAfterPickerTest : public DialogWindowFixture, public ::testing::WithParamInterface<LateClick> {
 protected:
  void Send(Arrival arrival, QEvent::Type type) {
    QWidget& to = arrival == Arrival::ClosedList ? closedList_ : *Widget("SaveBtn");
    const QPointF at = SaveButtonOnScreen();
    QMouseEvent event(type, to.mapFromGlobal(at), at, Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&to, &event);
  }

  QPointF SaveButtonOnScreen() const {
    const QWidget* save = Widget("SaveBtn");
    return save->mapToGlobal(QPointF(save->rect().center()));
  }

  // The frame the window manager keeps around the closed picker, over the button, until it gets to
  // take it away: a window of the screen that is none of the program's widgets.
  void KeepPickersFrameOverTheButton() {
    pickersFrame_ = std::make_unique<QWindow>();
    pickersFrame_->setGeometry(QRect(SaveButtonOnScreen().toPoint() - QPoint(50, 50), QSize(100, 100)));
    pickersFrame_->show();
  }

  // In the picker's loop: the file chosen and the picker closed, then the click as it came before
  // the loop returned.
  void ChooseAndClick(QWidget& modal, const std::string& file) {
    modal.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(file));
    QMetaObject::invokeMethod(&modal, "accept");
    KeepPickersFrameOverTheButton();
    Send(GetParam().press, QEvent::MouseButtonPress);
    if (GetParam().release != Arrival::WindowAfter) Send(GetParam().release, QEvent::MouseButtonRelease);
  }

  QWidget closedList_{nullptr, Qt::Popup};
  std::unique_ptr<QWindow> pickersFrame_;
};

TEST_P(ClickAfterPickerTest, TheClickIsNotLost) {
  const std::string chosen = PathInFolder("chosen.log", true);
  ClickControl("LogCheckBox");  // the log on: its picker's button is enabled
  ASSERT_TRUE(Control("LogCheckBox").Checked());
  const auto isPicker = [](QWidget& modal) { return qobject_cast<QFileDialog*>(&modal) != nullptr; };
  ModalAnswers answers({{isPicker, [&](QWidget& modal) { ChooseAndClick(modal, chosen); }}});
  ClickControl("LogFileSetBtn");
  ASSERT_TRUE(answers.AllAnswered());
  EXPECT_EQ(Dialog().Armed(), nullptr) << "nothing taken while the picker's call ran";
  if (GetParam().release == Arrival::WindowAfter) Send(Arrival::WindowAfter, QEvent::MouseButtonRelease);
  EXPECT_TRUE(QTest::qWaitFor([this] { return EventLoopEndRequested(); }, 2000));
  EXPECT_EQ(Control("LogFileName").Text(), chosen);
  EXPECT_EQ(Dialog().Armed(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, ClickAfterPickerTest,
    ::testing::Values(LateClick{"BothToTheClosedList", Arrival::ClosedList, Arrival::ClosedList},
                      LateClick{"BothToTheBusyWindow", Arrival::WindowWhenBusy, Arrival::WindowWhenBusy},
                      LateClick{"PressToTheClosedListReleaseAfter", Arrival::ClosedList,
                                Arrival::WindowAfter},
                      LateClick{"PressWhileBusyReleaseAfter", Arrival::WindowWhenBusy, Arrival::WindowAfter}),
    CaseName);

}  // namespace
}  // namespace qt_test
