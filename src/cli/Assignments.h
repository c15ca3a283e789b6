#pragma once

#include <string>
#include <vector>

#include "cli/SettingsText.h"
#include "fieldrules/FieldRules.h"
#include "settings/SettingsRecord.h"

namespace cli {

// Checks every assignment with the dialog's rules, then makes them all, in order, or none: the
// record changes only when the answer is empty. Each refusal is one line naming what was refused
// and why.
std::vector<std::string> ApplyAssignments(settings::SettingsRecord& record,
                                          const std::vector<Assignment>& assignments,
                                          const fieldrules::MachineMegabytes& machine);

}  // namespace cli
