// Routing input: the one place where the user's keys, presses and editing reach the model.

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <optional>

#include "qt/FormView.h"
#include "qt/ModelText.h"

namespace qt {
namespace {

using toolkit::Control;
using toolkit::Key;
using toolkit::Kind;

bool IsEdit(const Control* control) {
  return control != nullptr && control->GetKind() == Kind::Edit;
}

}  // namespace

template <typename Call>
void FormView::RunModel(Call&& call, const Control* clickedEdit) {
  struct InCall {
    explicit InCall(bool& flag) : flag_(flag) { flag_ = true; }
    ~InCall() { flag_ = false; }
    bool& flag_;
  };
  focusNotices_ = 0;
  {
    const InCall guard(inModelCall_);
    call();
  }
  ShowFocus();
  const Control* focused = form_.Focused();
  if (focusNotices_ > 0 && IsEdit(focused) && focused != clickedEdit) {
    static_cast<QLineEdit*>(WidgetOf(*focused))->selectAll();
  }
}

void FormView::UserEdited(Control& edit, const QString& text) {
  // Only the focused edit takes the user's editing; anything else is put back as it was.
  if (form_.Focused() == &edit) {
    RunModel([this, &text] { form_.UserEditText(ToModelText(text)); });
  } else {
    ShowText(edit);
  }
}

bool FormView::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::WindowActivate && !activated_ && !inModelCall_) {
    activated_ = true;
    RunModel([this] { form_.UserActivate(); });
  }
  // Another window took the keyboard: a key held down comes up without a click.
  if (event->type() == QEvent::WindowDeactivate && !inModelCall_)
    RunModel([this] { form_.UserDeactivate(); });
  return handled;
}

void FormView::closeEvent(QCloseEvent* event) {
  // The model decides; the window itself never closes on a request.
  event->ignore();
  if (!inModelCall_) RunModel([this] { form_.UserCloseRequest(); });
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
  // taken once the model is free. Under a box or dialog still open it is dropped.
  if (button && inModelCall_ && QGuiApplication::modalWindow() == nullptr)
    return RedeliverLater(*static_cast<QMouseEvent*>(event));

  switch (event->type()) {
    case QEvent::KeyPress:
      return RouteKey(*static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
      return RouteKeyRelease(*static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      return RoutePress(*receiver, *static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
      return RouteRelease(*receiver, *static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
    case QEvent::ContextMenu:  // its Paste would change a field the focus is not in
      // Only the focused edit follows the mouse: placing the cursor, selecting, its context menu.
      return !InFocusedEdit(receiver);
    default:
      return true;  // the wheel would change the page over the tabs
  }
}

bool FormView::RedeliverLater(const QMouseEvent& event) {
  const QPoint at = event.globalPosition().toPoint();
  QWidget* target = QApplication::widgetAt(at);
  if (target == nullptr || target->window() != this) return true;
  QCoreApplication::postEvent(
      target, new QMouseEvent(event.type(), target->mapFromGlobal(event.globalPosition()),
                              event.globalPosition(), event.button(), event.buttons(), event.modifiers()));
  return true;
}

bool FormView::RoutePress(QWidget& receiver, const QMouseEvent& event) {
  Control* control = ControlAt(&receiver);
  if (control == nullptr || inModelCall_) return true;
  if (event.button() != Qt::LeftButton) return !InFocusedEdit(&receiver);  // its context menu, its selection

  switch (control->GetKind()) {
    case Kind::Notebook: {
      QTabBar* tabBar = static_cast<QTabWidget*>(WidgetOf(*control))->tabBar();
      if (&receiver != tabBar) return true;
      const int index = tabBar->tabAt(event.position().toPoint());
      if (index < 0) return true;
      Control* page = controls_.at(static_cast<QTabWidget*>(WidgetOf(*control))->widget(index));
      if (page == &form_.ActivePage(*control)) {
        RunModel([this, control] { form_.UserPressDown(*control); });
      } else {
        RunModel([this, page] { form_.UserClickTab(*page); });
      }
      return true;
    }
    case Kind::Edit:
      RunModel([this, control] { form_.UserPressDown(*control); }, control);
      // Let Qt place the cursor when the focus went into the edit.
      return form_.Focused() != control;
    default:
      // The click, if any, comes with the release.
      RunModel([this, control] { form_.UserPressDown(*control); });
      return true;
  }
}

bool FormView::RouteRelease(QWidget& receiver, const QMouseEvent& event) {
  if (event.button() == Qt::LeftButton && !inModelCall_) {
    // Qt hands the release to the widget that took the press, wherever the pointer is now.
    Control* over = ControlUnder(event.globalPosition().toPoint());
    // Until the window manager's activation arrives, no other window of the program being active
    // counts as this one being active.
    const QWidget* active = QApplication::activeWindow();
    const bool windowActive = active == nullptr || active == this;
    RunModel([this, over, windowActive] { form_.UserRelease(over, windowActive); });
  }
  // Only the focused edit follows the mouse: placing the cursor, selecting.
  return !InFocusedEdit(&receiver);
}

bool FormView::RouteKey(const QKeyEvent& event) {
  if (inModelCall_) return true;
  const Qt::KeyboardModifiers modifiers =
      event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
  const bool plain = !modifiers.testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  const bool inEdit = FocusInEdit();

  std::optional<Key> key;
  switch (event.key()) {
    case Qt::Key_Tab:
      if (!modifiers.testAnyFlags(Qt::AltModifier | Qt::MetaModifier)) {
        const bool shift = modifiers.testFlag(Qt::ShiftModifier);
        key = ctrl ? (shift ? Key::CtrlShiftTab : Key::CtrlTab) : (shift ? Key::ShiftTab : Key::Tab);
      }
      break;
    case Qt::Key_Backtab:  // Shift+Tab
      if (!modifiers.testAnyFlags(Qt::AltModifier | Qt::MetaModifier))
        key = ctrl ? Key::CtrlShiftTab : Key::ShiftTab;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (plain) key = Key::Enter;
      break;
    case Qt::Key_Escape:
      key = Key::Escape;
      break;
    case Qt::Key_Space:
      if (plain && !inEdit) key = Key::Space;  // in an edit a space is typed
      break;
    case Qt::Key_Left:
      if (!inEdit) key = Key::Left;  // in an edit the arrows move the cursor
      break;
    case Qt::Key_Right:
      if (!inEdit) key = Key::Right;
      break;
    case Qt::Key_Up:
      if (!inEdit) key = Key::Up;
      break;
    case Qt::Key_Down:
      if (!inEdit) key = Key::Down;
      break;
    default:
      break;
  }
  if (key) {
    RunModel([this, key, repeated = event.isAutoRepeat()] { form_.UserKeyDown(*key, repeated); });
    return true;
  }
  return !inEdit;  // typing, pasting and cursor keys are the edit's own; elsewhere keys do nothing
}

bool FormView::RouteKeyRelease(const QKeyEvent& event) {
  // A held key repeats as a release and a press, both marked: only the last release lets go. A
  // space typed into an edit still comes up here, in case Space pressed a button before.
  if (event.key() == Qt::Key_Space && !event.isAutoRepeat() && !inModelCall_)
    RunModel([this] { form_.UserKeyUp(Key::Space); });
  return !FocusInEdit();
}

Control* FormView::ControlUnder(const QPoint& globalPosition) const {
  QWidget* widget = QApplication::widgetAt(globalPosition);
  return widget != nullptr && widget->window() == this ? ControlAt(widget) : nullptr;
}

Control* FormView::ControlAt(QWidget* widget) const {
  for (QWidget* w = widget; w != nullptr && w != this; w = w->parentWidget()) {
    const auto found = controls_.find(w);
    if (found != controls_.end()) return found->second;
  }
  return nullptr;
}

bool FormView::FocusInEdit() const {
  return IsEdit(form_.Focused());
}

bool FormView::InFocusedEdit(QWidget* widget) const {
  const Control* control = ControlAt(widget);
  return IsEdit(control) && form_.Focused() == control;
}

}  // namespace qt
