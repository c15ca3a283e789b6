#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "toolkit/ViewHost.h"

namespace win32 {

// The window system's side of the control model, with the standard Windows message boxes and
// common dialogs.
class Win32Host : public toolkit::ViewHost {
 public:
  // The plain message box carries the application's title as its caption.
  explicit Win32Host(std::string applicationTitle);

  // The dialog's window, which owns the boxes and dialogs and is disabled while one is open; while
  // the form is being created, the window that carries the taskbar button.
  void SetDialogWindow(HWND window) { window_ = window; }

  platform::BoxResult ShowMessage(platform::BoxKind kind, const std::string& text) override;
  toolkit::OpenResult RunOpenDialog(toolkit::OpenDialog& dialog) override;
  bool RunColorDialog(toolkit::ColorDialog& dialog) override;
  // The colour dialog's custom colours, kept for the run from dialogs closed with OK.
  const std::array<COLORREF, 16>& CustomColors() const { return customColors_; }

 protected:
  void QuitEventLoop() override;

 private:
  std::string applicationTitle_;
  HWND window_ = nullptr;
  std::array<COLORREF, 16> customColors_;
};

}  // namespace win32
