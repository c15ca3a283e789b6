/*
 * Reads the described settings as text in the descriptions' order, which CompareRecords needs to
 * pair two lists by index.
 */
#include "cli/SettingValues.h"

#include "fieldrules/SettingDescriptions.h"

namespace cli {

std::vector<SettingValue> SettingValues(const settings::SettingsRecord& record) {
  std::vector<SettingValue> values;
  for (const fieldrules::SettingDescription& setting : fieldrules::SettingDescriptions()) {
    values.push_back({std::string(setting.name), setting.Value(record)});
  }
  return values;
}

}  // namespace cli
