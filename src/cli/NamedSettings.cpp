/*
 * Looks a name up among the settings and words the refusal for one that is not there.
 */
#include "cli/NamedSettings.h"

#include <algorithm>

#include "platform/AsciiCase.h"
#include "settings/SettingsFields.h"

namespace cli {

const fieldrules::SettingDescription* FindSetting(std::string_view name) {
  const std::span<const fieldrules::SettingDescription> all = fieldrules::SettingDescriptions();
  const auto found =
      std::find_if(all.begin(), all.end(), [name](const fieldrules::SettingDescription& setting) {
        return platform::SameIgnoringAsciiCase(setting.name, name);
      });
  // Points at the description itself, not at a copy; null means not found, so callers test it
  // before use.
  return found == all.end() ? nullptr : &*found;
}

std::string NotASettingReason(std::string_view name) {
  // A field of the record that is no setting gets a different text from a name found nowhere.
  const bool isField = std::any_of(
      settings::kSettingsFields.begin(), settings::kSettingsFields.end(),
      [name](const settings::FieldInfo& field) { return platform::SameIgnoringAsciiCase(field.name, name); });
  return (isField ? "\"" : "unknown setting \"") + std::string(name) +
         (isField ? "\" cannot be changed" : "\"");
}

}  // namespace cli
