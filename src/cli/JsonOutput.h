#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ChangeReport.h"
#include "cli/SettingValues.h"

namespace cli {

// The one JSON object each command writes with --json, on one line. Every document names the
// settings file and the record's version; values are strings in the form `show` writes. Text is
// the record's own bytes: control characters, '"' and '\' are escaped, everything else is as it is.

// `show` and `get`: {"file", "version", "settings": {name: value, ...}}.
std::string SettingsJson(const std::string& path, std::int32_t version,
                         const std::vector<SettingValue>& values);

// `check`: {"file", "version", "findings": [line, ...]}.
std::string FindingsJson(const std::string& path, std::int32_t version,
                         const std::vector<std::string>& findings);

// `set` and `import`: {"file", "version", "dry_run", "changed", "changes": [{"name", "old", "new"}, ...]}.
std::string ChangeJson(const std::string& path, std::int32_t version, const ChangeReport& report);

// A JSON string literal of the text.
std::string JsonString(std::string_view text);

}  // namespace cli
