#pragma once

#include <string>

#include "win32/WindowIcons.h"
#include "win32/WindowsApi.h"

namespace win32 {

// The program's button on the taskbar and its entry in the task switcher, captioned with the
// application title while the form's own window keeps its caption. The system gives a button to a
// shown top-level window that no other window owns: this one, shown without a size, owns the form,
// whose window therefore gets none. What the user does to the button goes to the form: activating
// it activates the form, or the box open over it, and its Close is the form's close command. It is
// made before the settings are loaded, so that the start-up boxes stand under the title too.
class ApplicationWindow {
 public:
  // The icons stay alive for the window's life.
  ApplicationWindow(const std::string& title, const WindowIcons& icons);
  ~ApplicationWindow();
  ApplicationWindow(const ApplicationWindow&) = delete;
  ApplicationWindow& operator=(const ApplicationWindow&) = delete;

  // The owner for the start-up boxes and the form's window.
  HWND Handle() const { return window_; }
  // The form's window, which the button stands for from now on.
  void Represent(HWND form);
  // Puts the button on the taskbar without taking the activation from anyone.
  void Show();

 private:
  static void RegisterWindowClass();
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
  HWND form_ = nullptr;
};

}  // namespace win32
