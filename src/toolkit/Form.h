#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Control.h"
#include "toolkit/Host.h"
#include "toolkit/ModalCountingHost.h"

namespace toolkit {

// Keys the dialog acts on; every other typed character goes through UserType.
enum class Key { Tab, ShiftTab, Enter, Space, Escape, Left, Right, Up, Down, CtrlTab, CtrlShiftTab };

// What a notification says changed. Focus and ActivePage name the control now focused and the
// notebook; Armed names a control that was pushed in or let go; the others the control that changed.
enum class Change { Text, Enabled, Checked, Color, Focus, ActivePage, Armed };

enum class CloseAction { None, Hide };

struct FormSpec {
  std::string name;
  std::string caption;
  int clientWidth = 0;
  int clientHeight = 0;
  FontSpec font;
};

// The control model: a tree of controls with focus, enter/exit events, click semantics, tab
// order and pages. Handlers act on it through the operations "from code"; the view and the tests
// act only through the User* entry points.
class Form {
 public:
  Form(FormSpec description, Host& host);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const FormSpec& Description() const { return spec_; }
  // Every box and dialog goes through this host, so that the form sees them come up.
  Host& GetHost() { return host_; }

  Control& Add(const ControlSpec& description);  // the parent must have been added before
  Control& Find(std::string_view name) const;
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  std::function<void()> onActivate;
  std::function<void(CloseAction&)> onClose;

  // --- operations from code; none of them runs a handler unless said ---
  void SetText(Control& control, std::string text);
  void SetEnabled(Control& control, bool enabled);
  // Check box: runs its click handler when the state changes. Radio button: checking an
  // unchecked one unchecks its siblings silently and runs its click handler; unchecking is silent.
  void SetChecked(Control& control, bool checked);
  void SetColor(Control& control, std::uint32_t color);
  // No page-change event.
  void SetActivePage(Control& tabSheet);
  Control& ActivePage(const Control& notebook) const;
  // Exit events innermost first, then enter events outermost first; a newer move wins.
  void SetFocus(Control& control);
  Control* Focused() const;

  bool IsVisible(const Control& control) const;
  bool CanFocus(const Control& control) const;  // visible and enabled

  // --- user-input entry points ---
  void UserActivate();  // the window was shown and is active; runs onActivate once

  // A click is a press and a release over the same control. The press moves the focus at once, so
  // the field being left is checked; a button, check box or radio button that kept the focus, and
  // a colour panel, are then armed. The release over the armed control clicks it while the window
  // is active, whatever the window manager did with the activation in between; a release anywhere
  // else or while another window is active cancels the click, and a box or dialog shown in between
  // lets the control go as it comes up. A tab changes the page on the press.
  void UserPressDown(Control& control);
  void UserRelease(Control* over, bool windowActive = true);  // over nullptr: not over any control
  // The window lost the keyboard to another window: a key held down comes up without a click. A
  // mouse press waits for its release.
  void UserDeactivate();
  // The control drawn pushed in, or nullptr.
  const Control* Armed() const { return armed_; }

  // Space on a focused button, check box or radio button arms it on the way down and clicks it on
  // the way up, once however long it is held. Every other key acts on each press, repeats included.
  // On a focused radio button, Up and Left move to the previous enabled radio button of its group
  // and Down and Right to the next, wrapping, and click it as a mouse click would.
  void UserKeyDown(Key key, bool autoRepeat = false);
  void UserKeyUp(Key key);

  void UserClick(Control& control);  // a whole click: press, then release over the same control
  void UserKey(Key key);             // a whole keystroke: down, then up
  // Characters typed into the focused edit: each runs the edit's key handler, then the edit's own
  // handling ('\b' deletes the last character, '\r' changes nothing, others are appended within
  // the typing limit).
  void UserType(std::string_view characters);
  // The focused edit's text after the view's own editing (paste, cursor moves, selections).
  void UserEditText(std::string text);
  void UserPressTab(Control& tabSheet);
  void UserCloseRequest();

  using Observer = std::function<void(const Control&, Change)>;
  void Subscribe(Observer observer);

 private:
  void Notify(const Control& control, Change change);
  void MovePageBy(int step, bool wrap);
  void MoveRadioBy(Control& radio, int step);
  void UserChangePage(Control& tabSheet);
  void Click(Control& control);
  void Arm(Control* control, bool byKey);
  Control* NextTabStop(bool forward) const;

  FormSpec spec_;
  ModalCountingHost host_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<Control*> topLevel_;
  std::vector<Control*> activeChain_;  // controls entered, outermost first
  std::uint64_t moveSequence_ = 0;
  bool activated_ = false;
  Control* armed_ = nullptr;
  bool armedByKey_ = false;
  std::vector<Observer> observers_;
};

}  // namespace toolkit
