#include "setup1/AdministratorRestart.h"

namespace setup1 {

namespace {

constexpr char kRestartQuestion[] =
    "You may read the zok.zok file but not change it.\r\rWould you like to start the ZOK Setup again as "
    "administrator?";

}  // namespace

bool RestartedAsAdministrator(platform::Elevation& elevation, platform::MessageBoxPort& boxes,
                              const std::string& settingsPath) {
  // A process that has the rights already never asks, so a restart can never lead to another.
  if (elevation.RunsAsAdministrator() || !elevation.WritingDeniedToThisUser(settingsPath)) return false;
  // Only Yes restarts: No, Escape and the box's close command leave the start-up as it was.
  if (boxes.ShowMessage(platform::BoxKind::AdministratorQuestion, kRestartQuestion) !=
      platform::BoxResult::Yes)
    return false;
  return elevation.RestartAsAdministrator();
}

}  // namespace setup1
