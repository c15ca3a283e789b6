// Mirroring the model: every notification of the form changes the widget of its control.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

#include "qt/ColorValue.h"
#include "qt/FormView.h"
#include "qt/ModelText.h"
#include "qt/TypingLimitValidator.h"

namespace qt {
namespace {

using toolkit::Change;
using toolkit::Control;
using toolkit::Kind;

// Qt would turn an ampersand in a caption into a keyboard shortcut that bypasses the model.
QString Caption(const std::string& text) {
  return ToQString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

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
    case Change::Armed:
      if (auto* button = qobject_cast<QAbstractButton*>(WidgetOf(control)))
        button->setDown(form_.Armed() == &control);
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
      const QString text = ToQString(control.Text());
      if (edit->text() == text) return;  // the user's own edit coming back: keep cursor and selection
      validators_.at(&control)->ProgramSetsText(text);
      edit->setText(text);
      break;
    }
    case Kind::Label: {
      auto* label = static_cast<QLabel*>(widget);
      label->setText(ToQString(control.Text()));
      label->adjustSize();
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

}  // namespace qt
