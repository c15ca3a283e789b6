#pragma once

#include <string>

#include "platform/Elevation.h"

namespace platform {

// An administrator's rights through the shell's "runas" verb: from Vista on the system's consent or
// credentials prompt, on XP its Run As dialog.
class Win32Elevation : public Elevation {
 public:
  bool RunsAsAdministrator() override;
  // The path is text in the ANSI code page with '/' between folders. The file is opened for reading
  // and writing to ask, and closed at once; it is never read or written.
  bool WritingDeniedToThisUser(const std::string& path) override;
  bool RestartAsAdministrator() override;
};

}  // namespace platform
