#pragma once

#include <QRect>
#include <QWidget>
#include <unordered_map>
#include <unordered_set>

#include "toolkit/Form.h"
#include "toolkit/FormBinding.h"
#include "toolkit/FormDisplay.h"

class QKeyEvent;
class QMouseEvent;

namespace qt {

class TypingLimitValidator;

// The window of a form. Every control is a real Qt widget at its place, scaled for the screen, and
// shows what the binding hands it. No widget takes the focus by itself: one application-wide event
// filter turns presses and keys into the binding's calls, swallows what the binding does not let
// through, and Qt's focus goes where the model has it. Typing and pasting stay Qt's, held to the
// model's typing limit and reported back as the edit's text.
class FormView : public QWidget, private toolkit::FormDisplay {
 public:
  explicit FormView(toolkit::Form& form);
  ~FormView() override;

  // Shows the window centred on the screen and activates it; the first activation runs the form's.
  void ShowCentred();

  // The widget that draws a control, its page built first if it was not.
  QWidget* WidgetOf(const toolkit::Control& control);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Building the widgets (FormView.cpp).
  void BuildPage(const toolkit::Control& page) override;
  // The widgets of the controls a page's build makes (null: those made with the window).
  void CreateWidgetsOf(const toolkit::Control* page);
  void CreateWidget(toolkit::Control& control);
  QWidget* NewWidget(toolkit::Control& control, QWidget* parent);
  QWidget* NewEdit(toolkit::Control& control, QWidget* parent);
  QWidget* NewBitButton(const std::string& picture, QWidget* parent) const;
  void Place(QWidget& widget, const toolkit::Control& control) const;
  QRect Scaled(const toolkit::Bounds& bounds) const;

  // Showing the model (FormViewMirror.cpp).
  void ShowText(const toolkit::Control& control, const std::string& shown) override;
  void ShowEnabled(const toolkit::Control& control, bool enabled) override;
  void ShowChecked(const toolkit::Control& control, bool checked) override;
  void ShowColor(const toolkit::Control& panel) override;
  void ShowArmed(const toolkit::Control& control, bool armed) override;
  void ShowActivePage(const toolkit::Control& notebook, const toolkit::Control& page) override;
  void ShowFocus(const toolkit::Control* focused) override;
  void SelectAll(const toolkit::Control& edit) override;
  // Sizes the labels on a page that has just been shown to their captions.
  void FitLabelsOn(const QWidget& page);

  // Turning Qt's input into the binding's calls (FormViewInput.cpp), with the three event handlers
  // above.
  // Hands a press or release that the binding could not take now to the widget under the pointer
  // again, after the running model call.
  bool RedeliverLater(const QMouseEvent& event);
  QWidget* WidgetUnder(const QPoint& globalPosition) const;  // nullptr when off this window's widgets
  bool RoutePress(QWidget& receiver, const QMouseEvent& event);
  bool RouteRelease(QWidget& receiver, const QMouseEvent& event);
  bool RouteKey(QWidget& receiver, const QKeyEvent& event);
  toolkit::Control* ControlUnder(const QPoint& globalPosition) const;  // nullptr when not ours
  toolkit::Control* ControlAt(QWidget* widget) const;

  toolkit::Form& form_;
  double scale_ = 1.0;
  std::unordered_map<const toolkit::Control*, QWidget*> widgets_;
  std::unordered_map<const QWidget*, toolkit::Control*> controls_;
  std::unordered_map<const toolkit::Control*, TypingLimitValidator*> validators_;
  // The presses and releases handed on again and not yet taken, in the order they came.
  std::unordered_set<const QEvent*> redelivering_;
  toolkit::FormBinding binding_;
};

}  // namespace qt
