#include "cli/SettingValues.h"

#include "cli/NamedSettings.h"

namespace cli {

std::vector<SettingValue> SettingValues(const settings::SettingsRecord& record) {
  std::vector<SettingValue> values;
  for (const NamedSetting& setting : NamedSettings()) {
    values.push_back({std::string(setting.name), ValueText(record, setting)});
  }
  return values;
}

}  // namespace cli
