// The entry point on Windows: the settings dialog on a native Win32 window. Exits with 0 in every case.

#include <windows.h>

#include "platform/ApplicationTitle.h"
#include "platform/win32/CodePageLetters.h"
#include "platform/win32/Win32DocumentOpener.h"
#include "platform/win32/Win32Elevation.h"
#include "platform/win32/Win32FileAccess.h"
#include "platform/win32/Win32SystemInfo.h"
#include "settings/SettingsStorage.h"
#include "setup1/AdministratorRestart.h"
#include "setup1/TPagesDlg.h"
#include "win32/ApplicationWindow.h"
#include "win32/FormView.h"
#include "win32/MessageLoop.h"
#include "win32/Win32Host.h"

namespace {

// The icon compiled into the program, at the size the system asks for.
HICON ProgramIcon(HINSTANCE instance, int widthMetric, int heightMetric) {
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                       GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric),
                                       LR_DEFAULTCOLOR | LR_SHARED));
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/) {
  try {
    platform::Win32FileAccess files;
    platform::Win32SystemInfo system;
    platform::Win32DocumentOpener documents;
    const std::string title =
        platform::ApplicationTitle(files.ExecutablePath(), platform::LowerCodePageAfterFirst);
    win32::Win32Host host(title);
    settings::SettingsStorage storage(files, host);

    // Where only an administrator may change the settings file, the user may start again as one
    // before the load reports the file out of reach.
    platform::Win32Elevation elevation;
    if (setup1::RestartedAsAdministrator(elevation, host, storage.SettingsPath())) return 0;

    // Creating the dialog loads the settings; a failed start-up has been reported by then.
    setup1::TPagesDlg dialog(host, storage, system, documents);
    if (host.ProcessExitCode()) return 0;

    // The taskbar button shows the application title; the form keeps its own caption.
    win32::ApplicationWindow application(title);
    win32::FormView window(dialog, application.Handle());
    host.SetDialogWindow(window.Handle());
    const HICON large = ProgramIcon(instance, SM_CXICON, SM_CYICON);
    const HICON small = ProgramIcon(instance, SM_CXSMICON, SM_CYSMICON);
    window.SetIcons(large, small);
    application.Represent(window.Handle(), large, small);
    application.Show();
    window.ShowCentred();
    win32::RunMessageLoop(window);
    host.SetDialogWindow(nullptr);
  } catch (...) {
    // Nothing is left to report to: the program ends like every other way.
  }
  return 0;
}
