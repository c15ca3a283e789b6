#include "qt/FormView.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <optional>

#include "qt/AccessibleNames.h"
#include "qt/ColorValue.h"
#include "qt/DialogFonts.h"
#include "qt/Pictures.h"
#include "qt/TypingLimitValidator.h"

namespace qt {
namespace {

using toolkit::Change;
using toolkit::Control;
using toolkit::Key;
using toolkit::Kind;

constexpr double kDesignDpi = 96.0;

QString FromModel(const std::string& text) {
  return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToModel(const QString& text) {
  return text.toLocal8Bit().toStdString();
}

// Qt would turn an ampersand in a caption into a keyboard shortcut that bypasses the model.
QString Caption(const std::string& text) {
  return FromModel(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

bool IsEdit(const Control* control) {
  return control != nullptr && control->GetKind() == Kind::Edit;
}

}  // namespace

FormView::FormView(toolkit::Form& form) : form_(form) {
  InstallFontSubstitutes();
  const toolkit::FormSpec& description = form.Description();
  if (const QScreen* shownOn = screen()) scale_ = shownOn->logicalDotsPerInchY() / kDesignDpi;

  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(FromModel(description.caption));
  setFixedSize(Scaled({0, 0, description.clientWidth, description.clientHeight}).size());
  if (!description.font.family.empty()) setFont(FontOf(description.font));

  for (const auto& control : form.Controls()) CreateWidget(*control);
  setFocusPolicy(Qt::NoFocus);
  for (QWidget* child : findChildren<QWidget*>()) child->setFocusPolicy(Qt::NoFocus);

  for (const auto& control : form.Controls()) {
    ShowText(*control);
    WidgetOf(*control)->setEnabled(control->Enabled());
    ShowChecked(*control);
    ShowColor(*control);
    ShowActivePage(*control);
  }
  ShowFocus();

  QPointer<FormView> self(this);
  form.Subscribe([self](const Control& control, Change change) {
    if (self != nullptr) self->Mirror(control, change);
  });
  qApp->installEventFilter(this);
}

FormView::~FormView() {
  qApp->removeEventFilter(this);
}

void FormView::ShowCentred() {
  if (const QScreen* shownOn = screen()) {
    const QSize frame = frameGeometry().size();  // without a frame yet where the window manager adds it
    move(shownOn->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
  }
  show();
  // Without a window manager nothing else activates the window.
  activateWindow();
}

QWidget* FormView::WidgetOf(const Control& control) const {
  const auto found = widgets_.find(&control);
  return found != widgets_.end() ? found->second : nullptr;
}

QRect FormView::Scaled(const toolkit::Bounds& bounds) const {
  const auto scaled = [this](int pixels) { return static_cast<int>(std::lround(pixels * scale_)); };
  return {scaled(bounds.left), scaled(bounds.top), scaled(bounds.width), scaled(bounds.height)};
}

// --- building ---

void FormView::CreateWidget(Control& control) {
  const toolkit::ControlSpec& description = control.Description();
  QWidget* parent = control.Parent() != nullptr ? WidgetOf(*control.Parent()) : this;
  QWidget* widget = nullptr;
  switch (control.GetKind()) {
    case Kind::Panel:
      widget = new QWidget(parent);
      break;
    case Kind::Notebook:
      widget = new QTabWidget(parent);
      break;
    case Kind::TabSheet:
      widget = new QWidget;
      static_cast<QTabWidget*>(parent)->addTab(widget, QString());
      break;
    case Kind::GroupBox:
      widget = new QGroupBox(parent);
      break;
    case Kind::Label: {
      auto* label = new QLabel(parent);
      label->setTextFormat(Qt::PlainText);
      widget = label;
      break;
    }
    case Kind::Edit: {
      auto* edit = new QLineEdit(parent);
      edit->setAcceptDrops(false);  // a drop would change a field the focus is not in
      auto* validator =
          new TypingLimitValidator(*edit, static_cast<std::size_t>(std::max(description.maxLength, 0)));
      edit->setValidator(validator);
      validators_[&control] = validator;
      connect(edit, &QLineEdit::textEdited, this, [this, &control](const QString& text) {
        // Only the focused edit takes the user's editing; anything else is put back as it was.
        if (form_.Focused() == &control) {
          RunModel([this, &text] { form_.UserEditText(ToModel(text)); });
        } else {
          ShowText(control);
        }
      });
      widget = edit;
      break;
    }
    case Kind::CheckBox:
      widget = new QCheckBox(parent);
      break;
    case Kind::RadioButton: {
      auto* radio = new QRadioButton(parent);
      radio->setAutoExclusive(false);  // the model keeps the group exclusive
      widget = radio;
      break;
    }
    case Kind::BitButton: {
      auto* button = new QPushButton(parent);
      button->setAutoDefault(false);
      const QIcon glyph = ButtonGlyph(description.picture);
      if (!glyph.isNull()) {
        button->setIcon(glyph);
        const QSize size = glyph.availableSizes().value(0);
        button->setIconSize(Scaled({0, 0, size.width(), size.height()}).size());
      }
      widget = button;
      break;
    }
    case Kind::ColorPanel: {
      auto* panel = new QFrame(parent);
      panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
      panel->setLineWidth(1);
      panel->setAutoFillBackground(true);
      widget = panel;
      break;
    }
    case Kind::Picture: {
      auto* picture = new QLabel(parent);
      const QPixmap pixmap = Picture(description.picture);
      picture->setPixmap(pixmap);
      picture->setScaledContents(true);
      widget = picture;
      break;
    }
  }

  if (!description.font.family.empty()) widget->setFont(FontOf(description.font));
  if (control.GetKind() == Kind::Picture && !static_cast<QLabel*>(widget)->pixmap().isNull()) {
    const QSize size = static_cast<QLabel*>(widget)->pixmap().size();  // sized to its picture
    widget->setGeometry(
        Scaled({description.bounds.left, description.bounds.top, size.width(), size.height()}));
  } else if (control.GetKind() != Kind::TabSheet) {
    widget->setGeometry(Scaled(description.bounds));  // a label's size follows its caption later
  }
  if (const std::string name = AccessibleName(control); !name.empty())
    widget->setAccessibleName(FromModel(name));
  widget->setObjectName(QString::fromStdString(control.Name()));
  widgets_[&control] = widget;
  controls_[widget] = &control;
}

// --- mirroring the model ---

void FormView::Mirror(const Control& control, Change change) {
  switch (change) {
    case Change::Text:
      ShowText(control);
      break;
    case Change::Enabled:
      WidgetOf(control)->setEnabled(control.Enabled());
      break;
    case Change::Checked:
      ShowChecked(control);
      break;
    case Change::Color:
      ShowColor(control);
      break;
    case Change::ActivePage:
      ShowActivePage(control);
      break;
    case Change::Focus:
      ++focusNotices_;
      ShowFocus();
      break;
  }
}

void FormView::ShowText(const Control& control) {
  QWidget* widget = WidgetOf(control);
  switch (control.GetKind()) {
    case Kind::Edit: {
      auto* edit = static_cast<QLineEdit*>(widget);
      const QString text = FromModel(control.Text());
      if (edit->text() == text) return;  // the user's own edit coming back: keep cursor and selection
      validators_.at(&control)->ProgramSetsText(text);
      edit->setText(text);
      break;
    }
    case Kind::Label: {
      auto* label = static_cast<QLabel*>(widget);
      label->setText(FromModel(control.Text()));
      // Measuring a caption loads its font. A label on a page that is not shown waits for its
      // page, so the first paint pays only for the fonts it shows.
      if (label->isVisibleTo(this)) label->adjustSize();
      break;
    }
    case Kind::CheckBox:
    case Kind::RadioButton:
    case Kind::BitButton:
      static_cast<QAbstractButton*>(widget)->setText(Caption(control.Text()));
      break;
    case Kind::GroupBox:
      static_cast<QGroupBox*>(widget)->setTitle(Caption(control.Text()));
      break;
    case Kind::TabSheet: {
      auto* notebook = static_cast<QTabWidget*>(WidgetOf(*control.Parent()));
      notebook->setTabText(notebook->indexOf(widget), Caption(control.Text()));
      break;
    }
    default:
      break;  // panels, the notebook and pictures show no caption
  }
}

void FormView::ShowChecked(const Control& control) {
  if (control.GetKind() != Kind::CheckBox && control.GetKind() != Kind::RadioButton) return;
  auto* button = static_cast<QAbstractButton*>(WidgetOf(control));
  const QSignalBlocker quiet(button);
  button->setChecked(control.Checked());
}

void FormView::ShowColor(const Control& control) {
  if (control.GetKind() != Kind::ColorPanel) return;
  QWidget* panel = WidgetOf(control);
  QPalette palette = panel->palette();
  // Until the program sets a colour the panel has the button face's.
  palette.setColor(QPalette::Window, control.Color() ? ToQColor(*control.Color())
                                                     : palette.color(QPalette::Active, QPalette::Button));
  panel->setPalette(palette);
}

void FormView::ShowActivePage(const Control& notebook) {
  if (notebook.GetKind() != Kind::Notebook || notebook.Children().empty()) return;
  auto* tabs = static_cast<QTabWidget*>(WidgetOf(notebook));
  // A page made active by the model is not a user's page change.
  const QSignalBlocker quiet(tabs);
  tabs->setCurrentWidget(WidgetOf(form_.ActivePage(notebook)));
  FitLabelsOn(*tabs->currentWidget());
}

void FormView::FitLabelsOn(const QWidget& page) {
  for (QLabel* label : page.findChildren<QLabel*>()) {
    const auto found = controls_.find(label);
    if (found != controls_.end() && found->second->GetKind() == Kind::Label) label->adjustSize();
  }
}

void FormView::ShowFocus() {
  const Control* focused = form_.Focused();
  QWidget* target = focused != nullptr ? WidgetOf(*focused) : this;
  if (focused != nullptr && focused->GetKind() == Kind::Notebook)
    target = static_cast<QTabWidget*>(target)->tabBar();
  // The focus is always marked, however it moved; Qt clears the mark whenever the window is shown.
  setAttribute(Qt::WA_KeyboardFocusChange);
  target->setFocus(Qt::OtherFocusReason);
}

// --- input ---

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

bool FormView::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::WindowActivate && !activated_ && !inModelCall_) {
    activated_ = true;
    RunModel([this] { form_.UserActivate(); });
  }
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
  if (receiver->window() != this) return false;  // message boxes, dialogs and menus are Qt's own

  switch (event->type()) {
    case QEvent::KeyPress:
      return RouteKey(*static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
      return !FocusInEdit();
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      return RoutePress(*receiver, *static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::ContextMenu:  // its Paste would change a field the focus is not in
      // Only the focused edit follows the mouse: placing the cursor, selecting, its context menu.
      return !InFocusedEdit(receiver);
    default:
      return true;  // the wheel would change the page over the tabs
  }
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
        RunModel([this, control] { form_.UserPress(*control); });
      } else {
        RunModel([this, page] { form_.UserClickTab(*page); });
      }
      return true;
    }
    case Kind::Edit:
      RunModel([this, control] { form_.UserPress(*control); }, control);
      // Let Qt place the cursor when the focus went into the edit.
      return form_.Focused() != control;
    default:
      RunModel([this, control] { form_.UserPress(*control); });
      return true;
  }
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
    default:
      break;
  }
  if (key) {
    RunModel([this, key] { form_.UserKey(*key); });
    return true;
  }
  return !inEdit;  // typing, pasting and cursor keys are the edit's own; elsewhere keys do nothing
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
