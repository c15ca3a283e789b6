// The entry point: the settings dialog on a Qt window. Exits with 0 in every case.

#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "platform/ApplicationTitle.h"
#include "platform/posix/LinuxSystemInfo.h"
#include "platform/posix/PolkitElevation.h"
#include "platform/posix/PosixFileAccess.h"
#include "platform/posix/XdgDocumentOpener.h"
#include "qt/FormView.h"
#include "qt/KeyRepeat.h"
#include "qt/ModelText.h"
#include "qt/Pictures.h"
#include "qt/QtHost.h"
#include "qt/SharedQtSettings.h"
#include "settings/SettingsStorage.h"
#include "setup1/AdministratorRestart.h"
#include "setup1/TPagesDlg.h"

namespace {

constexpr char kNeedsDesktopSession[] =
    "ZOK Setup needs a desktop session: please start it from your graphical desktop.\n";

QtMessageHandler qtOwnMessages = nullptr;

// Without a window system to reach, Qt ends the process with a fatal message while the application
// object is being created. Say what is missing in our own words instead, and end like every other way.
void ReplaceFatalStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    qtOwnMessages(type, context, message);
    return;
  }
  std::fputs(kNeedsDesktopSession, stderr);
  std::_Exit(0);  // half-created Qt objects must not run their destructors
}

}  // namespace

int main(int argc, char* argv[]) {
  // The decimal separator of the minutes labels comes from the user's locale.
  std::setlocale(LC_ALL, "");
  try {
    qt::LeaveSharedQtSettingsAlone();
    qtOwnMessages = qInstallMessageHandler(ReplaceFatalStartMessage);
    QApplication application(argc, argv);
    qInstallMessageHandler(qtOwnMessages);
    QApplication::setWindowIcon(qt::ApplicationIcon());
    qt::RepeatHeldKeysWithoutReleases();

    platform::PosixFileAccess files;
    platform::LinuxSystemInfo system;
    platform::XdgDocumentOpener documents;
    const QString title =
        qt::ToQString(platform::ApplicationTitle(files.ExecutablePath(), platform::LowerAsciiAfterFirst));
    qt::QtHost host(title);
    settings::SettingsStorage storage(files, host);

    // Where only an administrator may change the settings file, the user may start again as one
    // before the load reports the file out of reach.
    platform::PolkitElevation elevation(files.ExecutablePath());
    if (setup1::RestartedAsAdministrator(elevation, host, storage.SettingsPath())) return 0;

    // Creating the dialog loads the settings; a failed start-up has been reported by then.
    setup1::TPagesDlg dialog(host, storage, system, documents);
    if (const auto exitCode = host.ProcessExitCode()) return *exitCode;

    qt::FormView window(dialog);
    host.SetDialogWindow(&window);
    // The application's title captions the task-bar button where a task bar shows the icon text.
    window.setWindowIconText(title);
    window.ShowCentred();
    QApplication::exec();
  } catch (...) {
    // Nothing is left to report to: the program ends like every other way.
  }
  return 0;
}
