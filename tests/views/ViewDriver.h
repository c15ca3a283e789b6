#pragma once

#include <functional>
#include <string>

#include "toolkit/Control.h"

namespace views_test {

// The dialog's keys, as a person presses them on either platform.
enum class ViewKey { Tab, Enter, Space, Escape, Left, Right };
enum Modifier : unsigned { kPlain = 0, kWithShift = 1, kWithCtrl = 2 };

// What a message box showed.
struct ShownBox {
  bool shown = false;
  std::string title;
  std::string text;
};

// What the cases shared by every view need from a view's fixture: the settings dialog on its real
// window, real input sent the way the window system sends it, and what the window shows. Texts are
// the model's (ASCII in every case here).
class ViewDriver {
 public:
  virtual ~ViewDriver() = default;

  virtual void SendKey(ViewKey key, unsigned modifiers = kPlain) = 0;
  virtual void TypeText(const std::string& text) = 0;
  virtual void ClickControl(const char* name) = 0;
  virtual void ClickPageTab(int index) = 0;
  // Runs `action`, clicking `button` on the message box it opens.
  virtual ShownBox ClickInBox(const char* button, const std::function<void()>& action) = 0;
  // Waits until the window system has handed the activation back to the dialog's window.
  virtual bool WaitUntilActive() = 0;

  // The model.
  virtual toolkit::Control& Control(const char* name) const = 0;
  virtual const toolkit::Control* ModelFocus() const = 0;
  virtual bool EventLoopEndRequested() const = 0;

  // The window.
  virtual const toolkit::Control* ShownFocus() const = 0;  // whose widget has the native focus
  virtual std::string ShownText(const char* name) const = 0;
  virtual std::string ShownSelection(const char* name) const = 0;
  virtual bool ShownChecked(const char* name) const = 0;
  virtual bool ShownEnabled(const char* name) const = 0;
  virtual bool WindowShown() const = 0;
  virtual int CurrentPage() const = 0;
};

}  // namespace views_test
