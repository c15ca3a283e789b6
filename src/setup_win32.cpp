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
#include "win32/WindowIcons.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/) {
  try {
    platform::Win32FileAccess files;
    platform::Win32SystemInfo system;
    platform::Win32DocumentOpener documents;
    const std::string title =
        platform::ApplicationTitle(files.ExecutablePath(), platform::LowerCodePageAfterFirst);
    // The taskbar button shows the application title from the first box on; the form keeps its own
    // caption.
    const win32::WindowIcons icons = win32::ProgramIcons();
    win32::ApplicationWindow application(title, icons);
    application.Show();
    win32::Win32Host host(title);
    host.SetDialogWindow(application.Handle());
    settings::SettingsStorage storage(files, host);

    // Where only an administrator may change the settings file, the user may start again as one
    // before the load reports the file out of reach.
    platform::Win32Elevation elevation;
    if (setup1::RestartedAsAdministrator(elevation, host, storage.SettingsPath())) return 0;

    // Creating the dialog loads the settings; a failed start-up has been reported by then.
    setup1::TPagesDlg dialog(host, storage, system, documents);
    if (host.ProcessExitCode()) return 0;

    win32::FormView window(dialog, application.Handle());
    host.SetDialogWindow(window.Handle());
    win32::SetWindowIcons(window.Handle(), icons);
    application.Represent(window.Handle());
    window.ShowCentred();
    win32::RunMessageLoop(window);
    host.SetDialogWindow(nullptr);
  } catch (...) {
    // Nothing is left to report to: the program ends like every other way.
  }
  return 0;
}
