#include "cli/SettingsText.h"

#include "fieldrules/SettingDescriptions.h"

namespace cli {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::string SettingsText(const settings::SettingsRecord& record) {
  std::string text;
  for (const fieldrules::SettingDescription& setting : fieldrules::SettingDescriptions()) {
    text += std::string(setting.name) + " = " + setting.Value(record) + "\n";
  }
  return text;
}

ImportText ReadImportText(std::string_view text) {
  ImportText read;
  std::size_t number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    const std::string where = "line " + std::to_string(number) + ": ";
    const std::string_view content = Trimmed(line);
    if (content.empty() || content.front() == '#') continue;
    const std::size_t equals = line.find('=');
    const std::string_view name =
        equals == std::string_view::npos ? std::string_view() : Trimmed(line.substr(0, equals));
    if (name.empty()) {
      read.malformed.push_back(where + "expected \"Name = value\"");
      continue;
    }
    std::string_view value = line.substr(equals + 1);
    if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    read.assignments.push_back({std::string(name), std::string(value), where});
  }
  return read;
}

std::vector<Assignment> ReadAssignmentArguments(const std::vector<std::string>& arguments,
                                                std::vector<std::string>& malformed) {
  std::vector<Assignment> assignments;
  for (const std::string& argument : arguments) {
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos || equals == 0) {
      malformed.push_back("\"" + argument + "\" is not NAME=VALUE");
      continue;
    }
    assignments.push_back({argument.substr(0, equals), argument.substr(equals + 1), ""});
  }
  return assignments;
}

}  // namespace cli
