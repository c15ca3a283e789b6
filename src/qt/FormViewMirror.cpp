// Showing the model: each operation puts one piece of the model's state into one widget.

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
#include "toolkit/AccessibleNames.h"

namespace qt {
namespace {

using toolkit::Control;
using toolkit::Kind;

}  // namespace

void FormView::ShowText(const Control& control, const std::string& shown) {
  QWidget* widget = WidgetOf(control);
  const QString text = ToQString(shown);
  switch (control.GetKind()) {
    case Kind::Edit: {
      auto* edit = static_cast<QLineEdit*>(widget);
      if (edit->text() == text) return;  // the user's own edit coming back: keep cursor and selection
      validators_.at(&control)->ProgramSetsText(text);
      edit->setText(text);
      break;
    }
    case Kind::Label: {
      auto* label = static_cast<QLabel*>(widget);
      label->setText(text);
      // Measuring a caption loads its font. A label on a page that is not shown waits for its
      // page, so the first paint pays only for the fonts it shows.
      if (label->isVisibleTo(this)) label->adjustSize();
      break;
    }
    case Kind::GroupBox:
      static_cast<QGroupBox*>(widget)->setTitle(text);
      break;
    case Kind::TabSheet: {
      auto* notebook = static_cast<QTabWidget*>(WidgetOf(*control.Parent()));
      notebook->setTabText(notebook->indexOf(widget), text);
      break;
    }
    default:
      static_cast<QAbstractButton*>(widget)->setText(text);
      break;
  }
}

void FormView::ShowEnabled(const Control& control, bool enabled) {
  WidgetOf(control)->setEnabled(enabled);
}

void FormView::ShowChecked(const Control& control, bool checked) {
  auto* button = static_cast<QAbstractButton*>(WidgetOf(control));
  const QSignalBlocker quiet(button);
  // Qt refuses to uncheck an auto-exclusive radio button; the model has already decided.
  const bool exclusive = button->autoExclusive();
  button->setAutoExclusive(false);
  button->setChecked(checked);
  button->setAutoExclusive(exclusive);
}

void FormView::ShowColor(const Control& panel) {
  QWidget* widget = WidgetOf(panel);
  QPalette palette = widget->palette();
  // Until the program sets a colour the panel has the button face's.
  palette.setColor(QPalette::Window, panel.Color() ? ToQColor(*panel.Color())
                                                   : palette.color(QPalette::Active, QPalette::Button));
  widget->setPalette(palette);
  widget->setAccessibleDescription(ToQString(toolkit::AccessibleDescription(panel)));
}

void FormView::ShowArmed(const Control& control, bool armed) {
  if (auto* button = qobject_cast<QAbstractButton*>(WidgetOf(control))) button->setDown(armed);
}

void FormView::ShowActivePage(const Control& notebook, const Control& page) {
  auto* tabs = static_cast<QTabWidget*>(WidgetOf(notebook));
  // A page made active by the model is not a user's page change.
  const QSignalBlocker quiet(tabs);
  tabs->setCurrentWidget(WidgetOf(page));
  FitLabelsOn(*tabs->currentWidget());
}

void FormView::FitLabelsOn(const QWidget& page) {
  for (QLabel* label : page.findChildren<QLabel*>()) {
    const auto found = controls_.find(label);
    if (found != controls_.end() && found->second->GetKind() == Kind::Label) label->adjustSize();
  }
}

void FormView::ShowFocus(const Control* focused) {
  QWidget* target = focused != nullptr ? WidgetOf(*focused) : this;
  if (focused != nullptr && focused->GetKind() == Kind::Notebook)
    target = static_cast<QTabWidget*>(target)->tabBar();
  // The focus is always marked, however it moved; Qt clears the mark whenever the window is shown.
  setAttribute(Qt::WA_KeyboardFocusChange);
  target->setFocus(Qt::OtherFocusReason);
}

void FormView::SelectAll(const Control& edit) {
  static_cast<QLineEdit*>(WidgetOf(edit))->selectAll();
}

}  // namespace qt
