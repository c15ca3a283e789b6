// The entry point: the settings dialog on a Qt window. Exits with 0 in every case.

#include <QApplication>
#include <QIcon>
#include <clocale>

#include "platform/ApplicationTitle.h"
#include "platform/LinuxSystemInfo.h"
#include "platform/PosixFileAccess.h"
#include "platform/XdgDocumentOpener.h"
#include "qt/FormView.h"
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
    qt::QtHost host(QString::fromLocal8Bit(platform::ApplicationTitle(files.ExecutablePath()).c_str()));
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
