#include "qt/QtHost.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QThread>
#include <utility>

#include "qt/ColorValue.h"
#include "qt/OpenFileDialog.h"
#include "qt/ProgramMessageBox.h"

namespace qt {

QtHost::QtHost(QString applicationTitle) : applicationTitle_(std::move(applicationTitle)) {}

platform::BoxResult QtHost::ShowMessage(platform::BoxKind kind, const std::string& text) {
  const platform::BoxResult result = ShowProgramMessage(kind, text, applicationTitle_);
  ReactivateDialog();
  return result;
}

toolkit::OpenResult QtHost::RunOpenDialog(toolkit::OpenDialog& dialog) {
  // Paths are the file system's own bytes here: every chosen path can be held.
  const bool accepted = RunOpenFileDialog(dialog, window_);
  ReactivateDialog();
  return accepted ? toolkit::OpenResult::Accepted : toolkit::OpenResult::Cancelled;
}

bool QtHost::RunColorDialog(toolkit::ColorDialog& dialog) {
  // The dialog adds custom colours to a store that all colour dialogs share as soon as the user
  // defines them; only a dialog closed with OK may keep them.
  QList<QColor> customColors;
  for (int i = 0; i < QColorDialog::customCount(); ++i) customColors.append(QColorDialog::customColor(i));
  QColorDialog picker(ToQColor(dialog.color), window_);
  picker.setOption(QColorDialog::DontUseNativeDialog);
  const bool accepted = picker.exec() == QDialog::Accepted;
  if (accepted) {
    dialog.color = ToColorValue(picker.selectedColor());
  } else {
    for (int i = 0; i < customColors.size(); ++i) QColorDialog::setCustomColor(i, customColors[i]);
  }
  ReactivateDialog();
  return accepted;
}

void QtHost::QuitEventLoop() {
  // quit() would be refused while the window refuses to close; exit() ends the loop once the
  // running handler has returned to it. With no loop running, exit() would instead make the next
  // loop to start, a modal box's included, end at once.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void QtHost::ReactivateDialog() {
  if (window_ != nullptr && window_->isVisible()) window_->activateWindow();
}

}  // namespace qt
