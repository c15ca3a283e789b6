/*
 * Compares two records setting by setting, then words the outcome as one line per change and a
 * closing line.
 */
#include "cli/ChangeReport.h"

#include <cstddef>

#include "cli/SettingValues.h"
#include "cli/WrittenValue.h"

namespace cli {

ChangeReport CompareRecords(const settings::SettingsRecord& before, const settings::SettingsRecord& after,
                            bool dryRun) {
  ChangeReport report;
  report.dryRun = dryRun;
  // Taken from the whole record's bytes rather than from the list below, so a difference that no
  // named setting shows still counts as a change.
  report.changed = before.Bytes() != after.Bytes();
  const std::vector<SettingValue> old = SettingValues(before);
  const std::vector<SettingValue> now = SettingValues(after);
  // Both lists follow the setting descriptions, so one index is the same setting in both.
  for (std::size_t i = 0; i < old.size(); ++i) {
    if (old[i].value != now[i].value) report.changes.push_back({old[i].name, old[i].value, now[i].value});
  }
  return report;
}

std::string ChangeReportText(const ChangeReport& report, const std::string& path) {
  std::string text;
  for (const SettingChange& change : report.changes) {
    text += change.name + ": " + WrittenValue(change.before) + " -> " + WrittenValue(change.after) + "\n";
  }
  if (!report.changed) return text + "nothing to change in " + path + "\n";
  const std::size_t count = report.changes.size();
  const std::string settings = std::to_string(count) + (count == 1 ? " setting" : " settings");
  if (report.dryRun) return text + settings + " would change in " + path + "; nothing written (dry run)\n";
  return text + settings + " changed in " + path + "\n";
}

}  // namespace cli
