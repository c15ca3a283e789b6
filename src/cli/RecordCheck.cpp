/*
 * Lists what is wrong with a record by trying to store each setting's own value again, so it
 * applies the same rules as a change does.
 */
#include "cli/RecordCheck.h"

#include <optional>

#include "cli/WrittenValue.h"
#include "fieldrules/SettingDescriptions.h"
#include "settings/VersionWarning.h"

namespace cli {

std::vector<std::string> CheckRecord(const settings::SettingsRecord& record,
                                     const fieldrules::MachineMegabytes& machine) {
  std::vector<std::string> findings;
  // A finding like the others, so a check on such a machine never comes back empty.
  if (!machine.known) {
    findings.push_back("the machine's memory could not be read: megabyte values are checked against " +
                       std::to_string(fieldrules::kLargestStorableMB) + ", the most the file can hold");
  }
  const std::int32_t version = record.Get(settings::fields::Version);
  if (version != settings::kSupportedVersion) {
    findings.push_back("Version = " + std::to_string(version) + ": " + settings::kVersionWarningText +
                       " (This Setup is for version " + std::to_string(settings::kSupportedVersion) + ")");
  }
  for (const fieldrules::SettingDescription& setting : fieldrules::SettingDescriptions()) {
    const std::string value = setting.Value(record);
    // A fresh copy per setting keeps the caller's record, and the later checks, untouched by what
    // Store writes.
    settings::SettingsRecord scratch = record;
    if (const std::optional<std::string> refusal = setting.Store(scratch, value, machine)) {
      findings.push_back(std::string(setting.name) + " = " + WrittenValue(value) + ": " + *refusal);
    }
  }
  return findings;
}

}  // namespace cli
