#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "toolkit/Form.h"
#include "toolkit/FormBinding.h"
#include "toolkit/FormDisplay.h"
#include "win32/AccessibilityAnnotations.h"
#include "win32/DialogFonts.h"
#include "win32/WindowsApi.h"

namespace win32 {

// The window of a form, with a standard Win32 control for every control of the model, laid out for
// the monitor's resolution and showing what the binding hands it. The model owns the focus and every
// state: the message loop hands this window each message before dispatch (PreTranslate), and the
// keys and mouse presses become the binding's calls instead of going to the controls. Typing,
// pasting and cursor keys stay the focused edit's own; the edit's new text is then reported.
class FormView : private toolkit::FormDisplay {
 public:
  // `owner`: the window that stands for the program on the taskbar, or none. `annotations`: where
  // the names and values that screen readers read go.
  explicit FormView(toolkit::Form& form, HWND owner = nullptr,
                    AccessibilityAnnotations& annotations = SystemAnnotations());
  ~FormView();
  FormView(const FormView&) = delete;
  FormView& operator=(const FormView&) = delete;

  HWND Handle() const { return window_; }
  // Shows the window centred on its screen and activates it; the first activation runs the form's.
  void ShowCentred();

  // The window that draws a control (for the notebook, the tab control), its page built first if it
  // was not.
  HWND WindowOf(const toolkit::Control& control);
  // The control that a window draws, or that the nearest of its parents draws; null for none of ours.
  toolkit::Control* ControlAt(HWND window) const;

  // Takes a message of the thread's queue before it is translated and dispatched; true when the
  // message must go no further.
  bool PreTranslate(const MSG& message);

 private:
  static void RegisterClasses();
  static LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK ContainerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static FormView* Of(HWND window);
  LRESULT HandleFormMessage(UINT message, WPARAM wParam, LPARAM lParam);

  void BuildPage(const toolkit::Control& page) override;
  // Creates, stacks and lays out the controls a page's build makes (null: those made with the window).
  void BuildControlsOf(const toolkit::Control* page);
  void CreateControl(toolkit::Control& control, int id);
  HWND ContainerWindowOf(const toolkit::Control& control);
  // What screen readers call a control, by the one naming rule (FormViewAccessibility.cpp).
  void NameForScreenReaders(const toolkit::Control& control);
  // A colour panel's colour as its value.
  void ShowColorValue(const toolkit::Control& panel);
  // The controls of one build in the stacking order screen readers rely on (FormViewStacking.cpp).
  void StackForScreenReaders(const std::vector<const toolkit::Control*>& controls);

  // Laying out for the monitor's resolution (FormViewLayout.cpp): everything built, at a new one;
  // one control's font, pictures and place, at the current one.
  void ScaleToDpi(int dpi);
  void ScaleControl(const toolkit::Control& control);
  void PlaceControl(const toolkit::Control& control);
  RECT PageArea(const toolkit::Control& page);
  RECT ControlArea(const toolkit::Control& control);
  // The pictures and glyphs a control shows, made again for the current resolution
  // (FormViewPictures.cpp).
  void ShowPictures(const toolkit::Control& control);

  // Showing the model (FormViewMirror.cpp).
  void ShowText(const toolkit::Control& control, const std::string& shown) override;
  void ShowEnabled(const toolkit::Control& control, bool enabled) override;
  void ShowActivePage(const toolkit::Control& notebook, const toolkit::Control& page) override;
  void ShowFocus(const toolkit::Control* focused) override;
  void SelectAll(const toolkit::Control& edit) override;
  // Buttons take their state by message; a colour panel is drawn by the window, pushed in or not.
  void ShowChecked(const toolkit::Control& control, bool checked) override;
  void ShowArmed(const toolkit::Control& control, bool armed) override;
  void ShowColor(const toolkit::Control& panel) override;
  void PaintColorPanel(const DRAWITEMSTRUCT& item);

  // Turning messages into the binding's calls (FormViewInput.cpp).
  void EditChanged(HWND edit);
  bool RoutePress(const MSG& message);
  bool RouteRelease(const MSG& message);
  bool RouteKey(const MSG& message);
  // The control under a point of the screen, or null when it is none of ours.
  toolkit::Control* ControlUnder(POINT screen) const;

  toolkit::Form& form_;
  AccessibilityAnnotations& annotations_;
  HWND window_ = nullptr;
  int dpi_ = 96;
  DialogFonts fonts_;
  std::unordered_map<const toolkit::Control*, HWND> windows_;
  std::unordered_map<HWND, toolkit::Control*> controls_;
  // The picture or glyph each picture and bitmap button shows, at the current resolution.
  std::unordered_map<const toolkit::Control*, HICON> icons_;
  // Whether each bitmap button's glyph was made for an enabled button.
  std::unordered_map<const toolkit::Control*, bool> glyphsEnabled_;
  bool settingText_ = false;  // the program, not the user, is changing an edit's text
  toolkit::FormBinding binding_;
};

}  // namespace win32
