#pragma once

#include <string>
#include <vector>

#include "settings/SettingsRecord.h"

namespace cli {

// A setting's name and its value as text, before the settings text's own quoting.
struct SettingValue {
  std::string name;
  std::string value;
};

// Every named setting with its value, in file order: what the reports and the JSON are made from.
std::vector<SettingValue> SettingValues(const settings::SettingsRecord& record);

}  // namespace cli
