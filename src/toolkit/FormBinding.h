#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Form.h"
#include "toolkit/FormDisplay.h"
#include "toolkit/KeyStroke.h"

namespace toolkit {

// Everything between a form and any view of it: the view turns its native events into these calls
// and shows what the binding hands to its FormDisplay, so that what a key, a press or an edit means
// is decided here once for every view.
//
// Every call runs at most one user-input entry point of the model. While one runs (a modal box may
// be open inside it) the binding takes no second input. Afterwards the view's focus is brought in
// line with the model's, and an edit the focus entered gets its whole text selected, unless it was
// clicked into.
class FormBinding {
 public:
  FormBinding(Form& form, FormDisplay& display);
  FormBinding(const FormBinding&) = delete;
  FormBinding& operator=(const FormBinding&) = delete;

  // Shows the model's whole state once; after it, every change of the model as it happens. Only the
  // pages active now are built; the others are built, and show the model as it is then, when they
  // are first shown, the focus goes into them, or BuildPagesHolding is called. Until then nothing
  // about their controls reaches the display.
  void ShowEverything();

  // Builds the pages holding a control that are not built yet, outermost first, so that its widget
  // exists: for a view's lookups of the widget of any control.
  void BuildPagesHolding(const Control& control);
  // The tab sheet whose build makes the control's widget: the nearest one holding it, or null for a
  // control the view builds with its window.
  static const Control* PageOf(const Control& control);

  // The window became active; the first time runs the form's activation.
  void Activate();
  // Another window took the keyboard: a key held down comes up without a click. A mouse press waits
  // for its release.
  void Deactivate();
  // The window's close command: the model decides, the window itself never closes on it.
  void CloseRequest();

  // A key went down or came up in `receiver` (null when not one of the form's controls). True
  // when the native control may still see it: only the focused edit gets the keys that are not the
  // dialog's (typing, pasting, cursor keys).
  bool Stroke(const KeyStroke& stroke, const Control* receiver);

  // The main mouse button went down on a control. True when the native control may still see it:
  // an edit the focus went into places its cursor.
  bool Press(Control& control);
  // It went down on a notebook's tab: another page is a page change, the page shown takes the focus.
  void PressTab(Control& notebook, Control& page);
  // It came up over a control, or over none (null): a click when it is the control that took the
  // press and the window is active at the release, whatever happened to the activation in between.
  void Release(Control* over, bool windowActive);

  // The user edited the text of an edit in its native control; nullopt when the text cannot be
  // held as the model keeps text. Only the focused edit takes the user's editing; the edit then
  // shows what the model kept. A text the model cannot hold stays in the native edit as typed, and
  // the model keeps kTextNotHeld instead until it sets the edit's text itself.
  void Edited(Control& edit, const std::optional<std::string>& text);

  // What the model keeps for a text it cannot hold: no number, so leaving the edit refuses it, and
  // the character that Linux's conversion puts where the locale lacks one.
  static constexpr char kTextNotHeld[] = "?";

  // Whether the native control of `control` may follow the mouse itself (place its cursor, select,
  // its context menu): only the focused edit does.
  bool FollowsMouse(const Control* control) const;

  // Whether a control of the kind draws a text, which ShownText gives.
  static bool ShowsText(Kind kind);
  // The text a control draws: a caption's ampersand is shown as itself, never as an access key
  // that would bypass the model.
  static std::string ShownText(const Control& control);

  // A model call is running (a box or dialog may be open inside it): input now is not taken. A view
  // whose system hands on input that came after a dialog closed, while the dialog's own loop winds
  // down, delivers it again once the call is over.
  bool Busy() const { return inModelCall_; }

 private:
  template <typename Call>
  void Run(Call&& call, const Control* clickedEdit = nullptr);
  void Show(const Control& control, Change change);
  // The state of every control that the page's build makes (null: those built with the window).
  void ShowControlsOf(const Control* page);
  void ShowState(const Control& control);
  bool PageBuilt(const Control& page) const;
  bool Built(const Control& control) const;  // every page holding it is built
  void Build(const Control& page);
  void ShowFocus();
  void ShowText(const Control& control);
  void ShowEnabledFrom(const Control& control);
  void ShowChecked(const Control& control);
  void ShowActivePage(const Control& notebook);

  Form& form_;
  FormDisplay& display_;
  std::vector<const Control*> builtPages_;
  std::shared_ptr<FormBinding*> self_;  // the form's subscription holds it weakly
  bool inModelCall_ = false;
  bool activated_ = false;
  // The edit whose native text is what the user typed, the model keeping kTextNotHeld for it.
  const Control* typedNotHeld_ = nullptr;
  int focusNotices_ = 0;
};

}  // namespace toolkit
