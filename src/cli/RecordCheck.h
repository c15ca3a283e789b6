#pragma once

#include <string>
#include <vector>

#include "fieldrules/FieldRules.h"
#include "settings/SettingsRecord.h"

namespace cli {

// What the dialog would report about a record: a version other than its own, and every value it
// would refuse if it were typed in again (counts out of range, megabytes above this machine's
// bound, a path the record cannot hold); before them, that the machine's memory could not be read.
// One line each, in file order.
std::vector<std::string> CheckRecord(const settings::SettingsRecord& record,
                                     const fieldrules::MachineMegabytes& machine);

}  // namespace cli
