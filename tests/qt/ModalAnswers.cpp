/*
 * Closes modal windows from a chain of 10 ms single-shot timers while the code that opened them is
 * blocked. The constructor starts the chain; each poll arms the next one and, if the active modal
 * window is the kind the current step expects, uses up that step and runs its action. AnswerBox
 * builds such a step for a message box: it first records what the box shows, if asked to, and then
 * closes it in the way a BoxAnswer describes.
 */
#include "ModalAnswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace qt_test {

ModalAnswers::ModalAnswers(std::vector<Step> steps) : steps_(std::move(steps)) {
  Schedule();
}

// A fresh single-shot timer each time: Qt does not fire a timer again while its own handler runs,
// and an action may open a window of its own that the next step must answer.
void ModalAnswers::Schedule() {
  QTimer::singleShot(10, &pending_, [this] { Poll(); });
}

void ModalAnswers::Poll() {
  // Returning before Schedule ends the chain once the last step is used up.
  if (AllAnswered()) return;
  Schedule();
  QWidget* modal = QApplication::activeModalWidget();
  // A window that the current step does not expect is left open and the step is kept for a later
  // poll.
  if (modal == nullptr || !modal->isVisible() || !steps_[next_].answers(*modal)) return;
  // Counted before acting: if the action blocks in a nested window, the polls running there must
  // see the following step, not this one again.
  const Step& step = steps_[next_++];
  step.act(*modal);
}

BoxAnswer ClickOn(const char* button) {
  return {BoxAnswer::By::Click, QString::fromLatin1(button), 0};
}

BoxAnswer PressKey(Qt::Key key) {
  return {BoxAnswer::By::Key, QString(), key};
}

BoxAnswer CloseWindow() {
  return {BoxAnswer::By::CloseWindow, QString(), 0};
}

ModalAnswers::Step AnswerBox(BoxAnswer answer, BoxSeen* seen) {
  const auto isBox = [](QWidget& modal) { return qobject_cast<QMessageBox*>(&modal) != nullptr; };
  return {isBox, [answer = std::move(answer), seen](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            if (seen != nullptr) {
              seen->shown = true;
              seen->title = box->windowTitle();
              seen->text = box->text();
              seen->icon = box->icon();
              // Texts are appended, so each recorded box needs a fresh BoxSeen.
              for (QAbstractButton* button : box->buttons()) seen->buttons << button->text();
              seen->defaultButton =
                  box->defaultButton() != nullptr ? box->defaultButton()->text() : QString();
              seen->escapeButton = box->escapeButton() != nullptr ? box->escapeButton()->text() : QString();
              seen->frame = box->frameGeometry();
              seen->width = box->width();
            }
            switch (answer.by) {
              case BoxAnswer::By::Click:
                for (QAbstractButton* button : box->buttons()) {
                  // The whole text must match, "&" included: "&Yes" finds a button that "Yes"
                  // would not.
                  if (button->text() == answer.button) QTest::mouseClick(button, Qt::LeftButton);
                }
                break;
              case BoxAnswer::By::Key:
                QTest::keyClick(box, static_cast<Qt::Key>(answer.key));
                break;
              case BoxAnswer::By::CloseWindow: {
                QCloseEvent close;  // what the title bar's close box makes the window system send
                QApplication::sendEvent(box->windowHandle(), &close);
                break;
              }
            }
          }};
}

}  // namespace qt_test
