#include "cli/Assignments.h"

#include <algorithm>
#include <optional>

#include "cli/NamedSettings.h"
#include "settings/SettingsFields.h"

namespace cli {
namespace {

// Why a name is not one of the settings: a field that exists but is not for changing, or no field at all.
std::string UnknownNameReason(const std::string& name) {
  const auto field = std::find_if(settings::kSettingsFields.begin(), settings::kSettingsFields.end(),
                                  [&name](const settings::FieldInfo& info) { return info.name == name; });
  if (field != settings::kSettingsFields.end()) return "\"" + name + "\" cannot be changed";
  return "unknown setting \"" + name + "\"";
}

}  // namespace

std::vector<std::string> ApplyAssignments(settings::SettingsRecord& record,
                                          const std::vector<Assignment>& assignments,
                                          const fieldrules::MachineMegabytes& machine) {
  std::vector<std::string> refusals;
  settings::SettingsRecord changed = record;
  for (const Assignment& assignment : assignments) {
    const NamedSetting* setting = FindSetting(assignment.name);
    if (setting == nullptr) {
      refusals.push_back(assignment.where + UnknownNameReason(assignment.name));
      continue;
    }
    if (const std::optional<std::string> refusal = StoreValue(changed, *setting, assignment.value, machine)) {
      refusals.push_back(assignment.where + std::string(setting->name) + "=" + assignment.value +
                         " refused: " + *refusal);
    }
  }
  if (refusals.empty()) record = changed;
  return refusals;
}

}  // namespace cli
