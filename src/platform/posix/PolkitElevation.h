#pragma once

#include <string>

#include "platform/Elevation.h"

namespace platform {

// Root's rights through polkit: pkexec, found on PATH, starts the program again once the desktop's
// authentication agent has asked for a password. The package installs the polkit action that lets
// pkexec keep the display for the program's own path.
class PolkitElevation : public Elevation {
 public:
  // `program` is the running executable's full path, the one the polkit action names.
  explicit PolkitElevation(std::string program);

  bool RunsAsAdministrator() override;
  bool WritingDeniedToThisUser(const std::string& path) override;
  // Waits for pkexec, which becomes the restarted program once the user is authorised: only its own
  // failures (the agent dismissed, not authorised, no agent or no polkit) say that nothing started.
  bool RestartAsAdministrator() override;

 private:
  std::string program_;
};

}  // namespace platform
