#pragma once

#include <QRect>
#include <QWidget>
#include <unordered_map>

#include "toolkit/Form.h"

class QKeyEvent;
class QMouseEvent;

namespace qt {

class TypingLimitValidator;

// The window of a form. Every control is a real Qt widget at its place, scaled for the screen, and
// mirrors the model's state through its notifications. No widget takes the focus by itself: one
// application-wide event filter hands presses and the dialog's keys to the model, swallows what
// the model does not let through, and then puts Qt's focus where the model has it. Typing and
// pasting stay Qt's, held to the model's typing limit and reported back as the edit's text.
class FormView : public QWidget {
 public:
  explicit FormView(toolkit::Form& form);
  ~FormView() override;

  // Shows the window centred on the screen and activates it; the first activation runs the form's.
  void ShowCentred();

  // The widget that draws a control.
  QWidget* WidgetOf(const toolkit::Control& control) const;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Building the widgets (FormView.cpp).
  void CreateWidget(toolkit::Control& control);
  QRect Scaled(const toolkit::Bounds& bounds) const;

  // Mirroring the model (FormViewMirror.cpp).
  void Mirror(const toolkit::Control& control, toolkit::Change change);
  void ShowText(const toolkit::Control& control);
  void ShowChecked(const toolkit::Control& control);
  void ShowColor(const toolkit::Control& control);
  void ShowActivePage(const toolkit::Control& notebook);
  // Sizes the labels on a page that has just been shown to their captions.
  void FitLabelsOn(const QWidget& page);
  void ShowFocus();

  // Routing input (FormViewInput.cpp), with the three event handlers above.
  //
  // Runs one user-input entry point of the model, then brings Qt's focus in line. An edit that the
  // focus entered during the call gets its whole text selected, unless it was clicked into.
  template <typename Call>
  void RunModel(Call&& call, const toolkit::Control* clickedEdit = nullptr);

  void UserEdited(toolkit::Control& edit, const QString& text);
  bool RedeliverLater(const QMouseEvent& event);
  bool RoutePress(QWidget& receiver, const QMouseEvent& event);
  bool RouteRelease(QWidget& receiver, const QMouseEvent& event);
  bool RouteKey(const QKeyEvent& event);
  bool RouteKeyRelease(const QKeyEvent& event);
  toolkit::Control* ControlUnder(const QPoint& globalPosition) const;  // nullptr when not ours
  toolkit::Control* ControlAt(QWidget* widget) const;
  bool FocusInEdit() const;
  bool InFocusedEdit(QWidget* widget) const;

  toolkit::Form& form_;
  double scale_ = 1.0;
  std::unordered_map<const toolkit::Control*, QWidget*> widgets_;
  std::unordered_map<const QWidget*, toolkit::Control*> controls_;
  std::unordered_map<const toolkit::Control*, TypingLimitValidator*> validators_;
  bool inModelCall_ = false;  // a modal box may be open inside it: no second input meanwhile
  bool activated_ = false;
  int focusNotices_ = 0;
};

}  // namespace qt
