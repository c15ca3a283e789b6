#pragma once

#include <windows.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "toolkit/Form.h"
#include "win32/DialogFonts.h"

namespace win32 {

// The window of a form, with a standard Win32 control for every control of the model, laid out for
// the monitor's resolution and mirroring the model's state through its notifications. The model owns
// the focus and every state: the message loop hands this window each message before dispatch
// (PreTranslate), and the keys and mouse presses that mean something to the dialog go to the model's
// user-input entry points instead of the controls. Typing, pasting and cursor keys stay the focused
// edit's own; the edit's new text is then reported to the model.
class FormWindow {
 public:
  explicit FormWindow(toolkit::Form& form);
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  HWND Handle() const { return window_; }
  // The program's icon in the title bar and the task switcher; the caller keeps the icons alive.
  void SetIcons(HICON large, HICON small);
  // Shows the window centred on its screen and activates it; the first activation runs the form's.
  void ShowCentred();

  // The window that draws a control (for the notebook, the tab control).
  HWND WindowOf(const toolkit::Control& control) const;
  // The control that a window draws, or that the nearest of its parents draws; null for none of ours.
  toolkit::Control* ControlAt(HWND window) const;

  // Takes a message of the thread's queue before it is translated and dispatched; true when the
  // message must go no further.
  bool PreTranslate(const MSG& message);

 private:
  static void RegisterClasses();
  static LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK ContainerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static FormWindow* Of(HWND window);
  LRESULT HandleFormMessage(UINT message, WPARAM wParam, LPARAM lParam);

  void CreateControl(toolkit::Control& control, int id);
  HWND ContainerWindowOf(const toolkit::Control& control) const;
  void ArrangeZOrder();
  void Layout();
  void PlaceControl(const toolkit::Control& control);
  void ShowPictures(const toolkit::Control& control);

  void Mirror(const toolkit::Control& control, toolkit::Change change);
  void ShowText(const toolkit::Control& control);
  void ShowEnabled(const toolkit::Control& control);
  void ShowChecked(const toolkit::Control& control);
  void ShowActivePage(const toolkit::Control& notebook);
  void ShowFocus();
  void ShowArmed(const toolkit::Control& control);
  void PaintColorPanel(const DRAWITEMSTRUCT& item);
  void EditChanged(HWND edit);

  // Runs one user-input entry point of the model, then brings the window's focus in line. An edit
  // that the focus entered during the call gets its whole text selected, unless it was clicked into.
  template <typename Call>
  void RunModel(Call&& call, const toolkit::Control* clickedEdit = nullptr);

  bool RoutePress(const MSG& message);
  bool RouteRelease(const MSG& message);
  // The control under a point of the screen, or null when it is none of ours.
  toolkit::Control* ControlUnder(POINT screen) const;
  bool RouteKey(const MSG& message);
  bool InFocusedEdit(HWND window) const;

  toolkit::Form& form_;
  HWND window_ = nullptr;
  int dpi_ = 96;
  DialogFonts fonts_;
  std::unordered_map<const toolkit::Control*, HWND> windows_;
  std::unordered_map<HWND, toolkit::Control*> controls_;
  // The picture or glyph each picture and bitmap button shows, at the current resolution.
  std::unordered_map<const toolkit::Control*, HICON> icons_;
  bool inModelCall_ = false;  // a modal box may be open inside it: no second input meanwhile
  bool settingText_ = false;  // the program, not the user, is changing an edit's text
  bool activated_ = false;
  int focusNotices_ = 0;
};

}  // namespace win32
