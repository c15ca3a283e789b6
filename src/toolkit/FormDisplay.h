#pragma once

#include <string>

#include "toolkit/Control.h"

namespace toolkit {

// What a view does to show the model: each operation puts one piece of the model's state into the
// widget of one control, and decides nothing. FormBinding calls them.
class FormDisplay {
 public:
  virtual ~FormDisplay() = default;

  // Makes the widgets of the controls on a tab sheet (those FormBinding::PageOf names it for), the
  // first time the page is needed, so that start-up pays only for the page shown. The page's own
  // widget and its tab exist with the window. The binding then shows the page's state.
  virtual void BuildPage(const Control& page) = 0;

  // Labels, buttons, check boxes, radio buttons, group boxes, tabs and edits; `shown` is the text
  // as the widget must draw it (see FormBinding::ShownText).
  virtual void ShowText(const Control& control, const std::string& shown) = 0;
  virtual void ShowEnabled(const Control& control, bool enabled) = 0;
  virtual void ShowChecked(const Control& control, bool checked) = 0;  // check boxes, radio buttons
  virtual void ShowColor(const Control& panel) = 0;                    // colour panels
  virtual void ShowArmed(const Control& control, bool armed) = 0;      // drawn pushed in or not
  virtual void ShowActivePage(const Control& notebook, const Control& page) = 0;
  // Puts the window's focus on the control, or on the window itself for none.
  virtual void ShowFocus(const Control* focused) = 0;
  virtual void SelectAll(const Control& edit) = 0;
};

}  // namespace toolkit
