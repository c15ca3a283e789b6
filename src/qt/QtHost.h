#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "toolkit/ViewHost.h"

namespace qt {

// The window system's side of the control model, with real Qt dialogs.
class QtHost : public toolkit::ViewHost {
 public:
  // The plain message box carries the application's title as its caption.
  explicit QtHost(QString applicationTitle);

  // The dialog's window, reactivated after every modal box or dialog (nothing else does that
  // without a window manager). None while the form is being created.
  void SetDialogWindow(QWidget* window) { window_ = window; }

  platform::BoxResult ShowMessage(platform::BoxKind kind, const std::string& text) override;
  toolkit::OpenResult RunOpenDialog(toolkit::OpenDialog& dialog) override;
  bool RunColorDialog(toolkit::ColorDialog& dialog) override;

 protected:
  void QuitEventLoop() override;

 private:
  void ReactivateDialog();

  QString applicationTitle_;
  QPointer<QWidget> window_;
};

}  // namespace qt
