#pragma once

#include <string>
#include <string_view>

#include "fieldrules/SettingDescriptions.h"

namespace cli {

// The setting of that name, regardless of case.
const fieldrules::SettingDescription* FindSetting(std::string_view name);

// Why a name that FindSetting does not know is refused: a field that is not for changing, or none.
std::string NotASettingReason(std::string_view name);

}  // namespace cli
