#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

#include "toolkit/Host.h"

namespace qt {

// The window system's side of the control model, with real Qt dialogs.
class QtHost : public toolkit::Host {
 public:
  // The plain message box carries the application's title as its caption.
  explicit QtHost(QString applicationTitle);

  // The dialog's window, reactivated after every modal box or dialog (nothing else does that
  // without a window manager). None while the form is being created.
  void SetDialogWindow(QWidget* window) { window_ = window; }

  platform::BoxResult ShowMessage(platform::BoxKind kind, const std::string& text) override;
  toolkit::OpenResult RunOpenDialog(toolkit::OpenDialog& dialog) override;
  bool RunColorDialog(toolkit::ColorDialog& dialog) override;
  void EndEventLoop() override;
  void EndProcess(int exitCode) override;
  void SetHintHidePause(int milliseconds) override;

  // Set once the form asked to end the program before its window was ever shown.
  std::optional<int> ProcessExitCode() const { return processExitCode_; }
  bool EventLoopEndRequested() const { return eventLoopEndRequested_; }

 private:
  void ReactivateDialog();

  QString applicationTitle_;
  QPointer<QWidget> window_;
  std::optional<int> processExitCode_;
  bool eventLoopEndRequested_ = false;
};

}  // namespace qt
