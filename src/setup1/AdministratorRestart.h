#pragma once

#include <string>

#include "platform/Elevation.h"
#include "platform/MessageBoxPort.h"

namespace setup1 {

// Runs before the settings are loaded. When only this user's rights keep the dialog from opening the
// settings file, and the program does not already have an administrator's rights, asks whether to
// start again as administrator and does so on Yes. True when the program started again: this one
// then ends with 0 and shows nothing more. False otherwise, and the start-up goes on unchanged.
bool RestartedAsAdministrator(platform::Elevation& elevation, platform::MessageBoxPort& boxes,
                              const std::string& settingsPath);

}  // namespace setup1
