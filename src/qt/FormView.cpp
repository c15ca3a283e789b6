// Building the window: one widget per control, at its place and scaled for the screen, then the
// model's state shown through the binding.

#include "qt/FormView.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

#include "qt/CentreOnScreen.h"
#include "qt/DialogFonts.h"
#include "qt/ModelText.h"
#include "qt/Pictures.h"
#include "qt/TypingLimitValidator.h"
#include "toolkit/AccessibleNames.h"

namespace qt {
namespace {

using toolkit::Control;
using toolkit::Kind;

constexpr double kDesignDpi = 96.0;

// Auto-exclusive, as Qt needs it to announce a radio button as one; the model still keeps the
// group exclusive, and the view lifts the flag only around an uncheck. Qt would also make a
// focused auto-exclusive button the Tab stop of its group by giving it a focus policy, after
// which a group box hands its own focus on to it: the model owns the focus and the Tab order.
class RadioButton final : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void focusInEvent(QFocusEvent* event) override { QWidget::focusInEvent(event); }
};

}  // namespace

FormView::FormView(toolkit::Form& form) : form_(form), binding_(form, *this) {
  InstallFontSubstitutes();
  const toolkit::FormSpec& description = form.Description();
  if (const QScreen* shownOn = screen()) scale_ = shownOn->logicalDotsPerInchY() / kDesignDpi;

  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(ToQString(description.caption));
  setFixedSize(Scaled({0, 0, description.clientWidth, description.clientHeight}).size());
  if (!description.font.family.empty()) setFont(FontOf(description.font));

  setFocusPolicy(Qt::NoFocus);
  CreateWidgetsOf(nullptr);
  binding_.ShowEverything();
  qApp->installEventFilter(this);
}

FormView::~FormView() {
  qApp->removeEventFilter(this);
}

void FormView::ShowCentred() {
  if (const QScreen* shownOn = screen()) CentreOnScreen(*this, *shownOn);
  show();
  // Without a window manager nothing else activates the window.
  activateWindow();
}

QWidget* FormView::WidgetOf(const Control& control) {
  binding_.BuildPagesHolding(control);
  const auto found = widgets_.find(&control);
  return found != widgets_.end() ? found->second : nullptr;
}

QRect FormView::Scaled(const toolkit::Bounds& bounds) const {
  const auto scaled = [this](int pixels) { return static_cast<int>(std::lround(pixels * scale_)); };
  return {scaled(bounds.left), scaled(bounds.top), scaled(bounds.width), scaled(bounds.height)};
}

void FormView::BuildPage(const Control& page) {
  CreateWidgetsOf(&page);
}

void FormView::CreateWidgetsOf(const Control* page) {
  // A line edit lays out its empty text in the application's font before it takes the dialog's: with
  // the dialog's font as the application's while they are made, that font is never loaded for them.
  const QFont applicationFont = QApplication::font();
  QApplication::setFont(font());
  for (const auto& control : form_.Controls()) {
    if (toolkit::FormBinding::PageOf(*control) == page) CreateWidget(*control);
  }
  QApplication::setFont(applicationFont);
  QWidget* built = page != nullptr ? WidgetOf(*page) : this;
  for (QWidget* child : built->findChildren<QWidget*>()) child->setFocusPolicy(Qt::NoFocus);
}

void FormView::CreateWidget(Control& control) {
  QWidget* parent = control.Parent() != nullptr ? WidgetOf(*control.Parent()) : this;
  QWidget* widget = NewWidget(control, parent);
  const toolkit::FontSpec& font = control.Description().font;
  if (!font.family.empty()) widget->setFont(FontOf(font));
  Place(*widget, control);
  if (const std::string name = toolkit::AccessibleName(control); !name.empty())
    widget->setAccessibleName(ToQString(name));  // a colour panel's description follows its colour
  widget->setObjectName(QString::fromStdString(control.Name()));
  widgets_[&control] = widget;
  controls_[widget] = &control;
}

QWidget* FormView::NewWidget(Control& control, QWidget* parent) {
  switch (control.GetKind()) {
    case Kind::Panel:
      return new QWidget(parent);
    case Kind::Notebook:
      return new QTabWidget(parent);
    case Kind::TabSheet: {
      auto* page = new QWidget;
      static_cast<QTabWidget*>(parent)->addTab(page, QString());
      return page;
    }
    case Kind::GroupBox:
      return new QGroupBox(parent);
    case Kind::Label: {
      auto* label = new QLabel(parent);
      label->setTextFormat(Qt::PlainText);
      return label;
    }
    case Kind::Edit:
      return NewEdit(control, parent);
    case Kind::CheckBox:
      return new QCheckBox(parent);
    case Kind::RadioButton:
      return new RadioButton(parent);
    case Kind::BitButton:
      return NewBitButton(control.Description().picture, parent);
    case Kind::ColorPanel: {
      auto* panel = new QFrame(parent);
      panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
      panel->setLineWidth(1);
      panel->setAutoFillBackground(true);
      return panel;
    }
    case Kind::Picture: {
      auto* picture = new QLabel(parent);
      picture->setPixmap(Picture(control.Description().picture));
      picture->setScaledContents(true);
      return picture;
    }
  }
  return new QWidget(parent);
}

QWidget* FormView::NewEdit(Control& control, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setAcceptDrops(false);  // a drop would change a field the focus is not in
  auto* validator =
      new TypingLimitValidator(*edit, static_cast<std::size_t>(std::max(control.Description().maxLength, 0)));
  edit->setValidator(validator);
  validators_[&control] = validator;
  connect(edit, &QLineEdit::textEdited, this,
          [this, &control](const QString& text) { binding_.Edited(control, ToModelText(text)); });
  return edit;
}

QWidget* FormView::NewBitButton(const std::string& picture, QWidget* parent) const {
  auto* button = new QPushButton(parent);
  button->setAutoDefault(false);
  const QIcon glyph = ButtonGlyph(picture);
  if (!glyph.isNull()) {
    button->setIcon(glyph);
    const QSize size = glyph.availableSizes().value(0);
    button->setIconSize(Scaled({0, 0, size.width(), size.height()}).size());
  }
  return button;
}

void FormView::Place(QWidget& widget, const Control& control) const {
  const toolkit::Bounds& bounds = control.Description().bounds;
  switch (control.GetKind()) {
    case Kind::TabSheet:
      return;  // the notebook places its pages
    case Kind::Picture:
      if (const QPixmap pixmap = static_cast<QLabel&>(widget).pixmap(); !pixmap.isNull()) {
        // Sized to its picture, in logical pixels whichever of its drawings the screen took.
        const QSize size = pixmap.deviceIndependentSize().toSize();
        widget.setGeometry(Scaled({bounds.left, bounds.top, size.width(), size.height()}));
        return;
      }
      break;
    default:
      break;
  }
  widget.setGeometry(Scaled(bounds));  // a label's size follows its caption later
}

}  // namespace qt
