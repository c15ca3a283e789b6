#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace qt_test {

// Answers the modal windows a call opens, one step per window, from timers that keep firing
// inside their nested event loops while the test is blocked in the call.
class ModalAnswers {
 public:
  // A step waits until the modal window shown is the one it answers, then acts on it. The next
  // step is armed before the action, which may open a window of its own.
  struct Step {
    std::function<bool(QWidget& modal)> answers;
    std::function<void(QWidget& modal)> act;
  };

  explicit ModalAnswers(std::vector<Step> steps);
  ModalAnswers(const ModalAnswers&) = delete;
  ModalAnswers& operator=(const ModalAnswers&) = delete;

  bool AllAnswered() const { return next_ == steps_.size(); }
  std::size_t Answered() const { return next_; }

 private:
  void Schedule();
  void Poll();

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  QObject pending_;  // owns the scheduled polls: they end with this object
};

// What a message box showed.
struct BoxSeen {
  bool shown = false;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  QString defaultButton;
  QString escapeButton;
  QRect frame;    // the window with its frame
  int width = 0;  // of its contents
};

// How a step closes a message box: a real click on a button, a key, or the window's close
// command as the window system sends it.
struct BoxAnswer {
  enum class By { Click, Key, CloseWindow } by = By::Click;
  QString button;  // By::Click
  int key = 0;     // By::Key
};
BoxAnswer ClickOn(const char* button);
BoxAnswer PressKey(Qt::Key key);
BoxAnswer CloseWindow();

ModalAnswers::Step AnswerBox(BoxAnswer answer, BoxSeen* seen = nullptr);

}  // namespace qt_test
