// The entry point: the settings dialog on a Qt window. Exits with 0 in every case.

#include <QApplication>
#include <QIcon>
#include <clocale>

#include "platform/ApplicationTitle.h"
#include "platform/posix/LinuxSystemInfo.h"
#include "platform/posix/PosixFileAccess.h"
#include "platform/posix/XdgDocumentOpener.h"
#include "qt/FormView.h"
#include "qt/ModelText.h"
#include "qt/QtHost.h"
#include "settings/SettingsStorage.h"
#include "setup1/TPagesDlg.h"

int main(int argc, char* argv[]) {
  // The decimal separator of the minutes labels comes from the user's locale.
  std::setlocale(LC_ALL, "");
  try {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/app_icon.xpm")));

    platform::PosixFileAccess files;
    platform::LinuxSystemInfo system;
    platform::XdgDocumentOpener documents;
    qt::QtHost host(qt::ToQString(platform::ApplicationTitle(files.ExecutablePath())));
    settings::SettingsStorage storage(files, host);

    // Creating the dialog loads the settings; a failed start-up has been reported by then.
    setup1::TPagesDlg dialog(host, storage, system, documents);
    if (const auto exitCode = host.ProcessExitCode()) return *exitCode;

    qt::FormView window(dialog);
    host.SetDialogWindow(&window);
    window.ShowCentred();
    QApplication::exec();
  } catch (...) {
    // Nothing is left to report to: the program ends like every other way.
  }
  return 0;
}
