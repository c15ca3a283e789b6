// Starts itself again through the elevation port, once: a first run (no "first" file in the current
// folder) leaves that file and then "started" saying whether the restart started; the restarted run
// finds "first" and leaves "restarted" with its current folder and its own executable's path.

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/win32/Win32Elevation.h"

int main() {
  if (!std::filesystem::exists("first")) {
    std::ofstream("first") << "first\n";
    const bool started = platform::Win32Elevation().RestartAsAdministrator();
    std::ofstream("started") << (started ? "yes" : "no") << "\n";
    return 0;
  }
  std::wstring self(32768, L'\0');
  self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
  std::ofstream("restarted.part") << std::filesystem::current_path().generic_string() << "|"
                                  << std::filesystem::path(self).generic_string() << "\n";
  std::filesystem::rename("restarted.part", "restarted");
  return 0;
}
