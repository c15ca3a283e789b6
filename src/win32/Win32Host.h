#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>

#include "toolkit/Host.h"

namespace win32 {

// The window system's side of the control model, with the standard Windows message boxes and
// common dialogs.
class Win32Host : public toolkit::Host {
 public:
  // The plain message box carries the application's title as its caption.
  explicit Win32Host(std::string applicationTitle);

  // The dialog's window, which owns the boxes and dialogs and is disabled while one is open. None
  // while the form is being created.
  void SetDialogWindow(HWND window) { window_ = window; }

  platform::BoxResult ShowMessage(platform::BoxKind kind, const std::string& text) override;
  toolkit::OpenResult RunOpenDialog(toolkit::OpenDialog& dialog) override;
  bool RunColorDialog(toolkit::ColorDialog& dialog) override;
  void EndEventLoop() override;
  void EndProcess(int exitCode) override;
  void SetHintHidePause(int milliseconds) override;

  // Set once the form asked to end the program before its window was ever shown.
  std::optional<int> ProcessExitCode() const { return processExitCode_; }
  bool EventLoopEndRequested() const { return eventLoopEndRequested_; }
  // The colour dialog's custom colours, kept for the run from dialogs closed with OK.
  const std::array<COLORREF, 16>& CustomColors() const { return customColors_; }

 private:
  std::string applicationTitle_;
  HWND window_ = nullptr;
  std::array<COLORREF, 16> customColors_;
  std::optional<int> processExitCode_;
  bool eventLoopEndRequested_ = false;
};

}  // namespace win32
