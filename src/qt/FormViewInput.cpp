// Turning Qt's input into the binding's calls: the one place where the user's keys, presses and
// editing reach the model.

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

#include "qt/FormView.h"

namespace qt {
namespace {

using toolkit::Control;
using toolkit::KeyCode;
using toolkit::Kind;

KeyCode CodeOf(int key) {
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:  // Shift+Tab
      return KeyCode::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return KeyCode::Enter;
    case Qt::Key_Escape:
      return KeyCode::Escape;
    case Qt::Key_Space:
      return KeyCode::Space;
    case Qt::Key_Left:
      return KeyCode::Left;
    case Qt::Key_Right:
      return KeyCode::Right;
    case Qt::Key_Up:
      return KeyCode::Up;
    case Qt::Key_Down:
      return KeyCode::Down;
    default:
      return KeyCode::Other;
  }
}

toolkit::KeyStroke StrokeOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  return {.code = CodeOf(event.key()),
          .down = event.type() == QEvent::KeyPress,
          .shift = modifiers.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab,
          .ctrl = modifiers.testFlag(Qt::ControlModifier),
          .alt = modifiers.testFlag(Qt::AltModifier),
          .system = modifiers.testFlag(Qt::MetaModifier),
          .autoRepeat = event.isAutoRepeat()};
}

}  // namespace

bool FormView::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::WindowActivate) binding_.Activate();
  if (event->type() == QEvent::WindowDeactivate) binding_.Deactivate();
  return handled;
}

void FormView::closeEvent(QCloseEvent* event) {
  event->ignore();
  binding_.CloseRequest();
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::ContextMenu:
    case QEvent::Wheel:
      break;
    default:
      return false;
  }
  if (!watched->isWidgetType()) return false;
  auto* receiver = static_cast<QWidget*>(watched);
  const bool button =
      event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
  if (receiver->window() != this) {
    // A closed dialog's completion list that still held the mouse when the user clicked this window:
    // the click is this window's.
    const QWidget* popup = receiver->window();
    if (button && popup->windowType() == Qt::Popup && !popup->isVisible())
      return RedeliverLater(*static_cast<QMouseEvent*>(event));
    return false;  // message boxes, dialogs and menus are Qt's own
  }
  // A dialog's own event loop, winding down, hands on what the user did after it closed: it is
  // taken once the model is free, and nothing overtakes what is still waiting, so that a release
  // never comes before its press. Under a box or dialog still open it is dropped.
  const bool again = button && redelivering_.erase(event) > 0;
  if (button &&
      ((binding_.Busy() && QGuiApplication::modalWindow() == nullptr) || (!again && !redelivering_.empty())))
    return RedeliverLater(*static_cast<QMouseEvent*>(event));

  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return RouteKey(*receiver, *static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      return RoutePress(*receiver, *static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
      return RouteRelease(*receiver, *static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
    case QEvent::ContextMenu:  // its Paste would change a field the focus is not in
      return !binding_.FollowsMouse(ControlAt(receiver));
    default:
      return true;  // the wheel would change the page over the tabs
  }
}

bool FormView::RedeliverLater(const QMouseEvent& event) {
  // Off every control, the window itself takes it: a release there lets the press go.
  QWidget* target = WidgetUnder(event.globalPosition().toPoint());
  if (target == nullptr) target = this;
  auto* again = new QMouseEvent(event.type(), target->mapFromGlobal(event.globalPosition()),
                                event.globalPosition(), event.button(), event.buttons(), event.modifiers());
  redelivering_.insert(again);
  QCoreApplication::postEvent(target, again);
  return true;
}

bool FormView::RoutePress(QWidget& receiver, const QMouseEvent& event) {
  Control* control = ControlAt(&receiver);
  if (control == nullptr) return true;
  if (event.button() != Qt::LeftButton) return !binding_.FollowsMouse(control);  // its context menu
  if (control->GetKind() != Kind::Notebook) return !binding_.Press(*control);

  auto* notebook = static_cast<QTabWidget*>(WidgetOf(*control));
  if (&receiver == notebook->tabBar()) {
    const int index = notebook->tabBar()->tabAt(event.position().toPoint());
    if (index >= 0) binding_.PressTab(*control, *controls_.at(notebook->widget(index)));
  }
  return true;
}

bool FormView::RouteRelease(QWidget& receiver, const QMouseEvent& event) {
  // Qt hands the release to the widget that took the press, wherever the pointer is now.
  if (event.button() == Qt::LeftButton) {
    // Until the window manager's activation arrives, no other window of the program being active
    // counts as this one being active.
    const QWidget* active = QApplication::activeWindow();
    binding_.Release(ControlUnder(event.globalPosition().toPoint()), active == nullptr || active == this);
  }
  return !binding_.FollowsMouse(ControlAt(&receiver));
}

bool FormView::RouteKey(QWidget& receiver, const QKeyEvent& event) {
  return !binding_.Stroke(StrokeOf(event), ControlAt(&receiver));
}

QWidget* FormView::WidgetUnder(const QPoint& globalPosition) const {
  // By the window's own geometry: the window system would still find the frame of a dialog just
  // closed over this window until the window manager takes it away, and the input came here.
  return childAt(mapFromGlobal(globalPosition));
}

Control* FormView::ControlUnder(const QPoint& globalPosition) const {
  return ControlAt(WidgetUnder(globalPosition));
}

Control* FormView::ControlAt(QWidget* widget) const {
  for (QWidget* w = widget; w != nullptr && w != this; w = w->parentWidget()) {
    const auto found = controls_.find(w);
    if (found != controls_.end()) return found->second;
  }
  return nullptr;
}

}  // namespace qt
