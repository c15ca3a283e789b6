/*
 * Tries a list of assignments on a copy of the record and hands the copy back only if not one was
 * refused.
 */
#include "cli/Assignments.h"

#include <optional>

#include "cli/NamedSettings.h"

namespace cli {
std::vector<std::string> ApplyAssignments(settings::SettingsRecord& record,
                                          const std::vector<Assignment>& assignments,
                                          const fieldrules::MachineMegabytes& machine) {
  std::vector<std::string> refusals;
  settings::SettingsRecord changed = record;
  for (const Assignment& assignment : assignments) {
    const fieldrules::SettingDescription* setting = FindSetting(assignment.name);
    if (setting == nullptr) {
      refusals.push_back(assignment.where + NotASettingReason(assignment.name));
      continue;
    }
    // Store works on the copy, which already holds the assignments before it, and the loop goes on
    // after a refusal so that one run reports all the faults.
    if (const std::optional<std::string> refusal = setting->Store(changed, assignment.value, machine)) {
      refusals.push_back(assignment.where + std::string(setting->name) + "=" + assignment.given +
                         " refused: " + *refusal);
    }
  }
  if (refusals.empty()) record = changed;
  return refusals;
}

}  // namespace cli
