#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings/SettingsRecord.h"

namespace cli {

// One change asked for: a setting's name and its value as text, where it came from ("line 3: "
// for an import file, nothing for an argument) to put before a refusal, and the value as it was
// given there, to show in one.
struct Assignment {
  std::string name;
  std::string value;
  std::string where;
  std::string given;
};

// Every named setting, one "Name = value" line each, in file order: what `show` and `export` write.
std::string SettingsText(const settings::SettingsRecord& record);

// An import text read back: the assignments, and one message for each line that is not one.
struct ImportText {
  std::vector<Assignment> assignments;
  std::vector<std::string> malformed;
};

// Lines of "Name = value". Blank lines and lines starting with '#' are skipped; a line may end in
// CR LF. The name is trimmed of blanks; the value is read as WrittenValue writes it, so that a
// path keeps its own blanks.
ImportText ReadImportText(std::string_view text);

// "NAME=VALUE" from the command line, the name trimmed of blanks and the value exactly as given;
// nothing when there is no "=" or no name before it.
std::vector<Assignment> ReadAssignmentArguments(const std::vector<std::string>& arguments,
                                                std::vector<std::string>& malformed);

}  // namespace cli
