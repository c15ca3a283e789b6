#pragma once

#include <string>
#include <vector>

#include "settings/SettingsRecord.h"

namespace cli {

// One setting that a set or an import changes: its name, and its values before and after in the
// form `show` writes.
struct SettingChange {
  std::string name;
  std::string before;
  std::string after;
};

// What a set or an import did, or would do on a dry run. `changed` says whether the record's bytes
// differ, which is also whether the file is written.
struct ChangeReport {
  bool dryRun = false;
  bool changed = false;
  std::vector<SettingChange> changes;  // in file order
};

ChangeReport CompareRecords(const settings::SettingsRecord& before, const settings::SettingsRecord& after,
                            bool dryRun);

// The report for people: one "Name: old -> new" line per change, then a line that says whether the
// file was (or would be) written.
std::string ChangeReportText(const ChangeReport& report, const std::string& path);

}  // namespace cli
