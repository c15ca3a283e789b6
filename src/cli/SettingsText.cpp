#include "cli/SettingsText.h"

#include <utility>

#include "cli/WrittenValue.h"
#include "fieldrules/Blanks.h"
#include "fieldrules/SettingDescriptions.h"

namespace cli {

std::string SettingsText(const settings::SettingsRecord& record) {
  std::string text;
  for (const fieldrules::SettingDescription& setting : fieldrules::SettingDescriptions()) {
    text += std::string(setting.name) + " = " + WrittenValue(setting.Value(record)) + "\n";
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
    const std::string_view content = fieldrules::WithoutBlanks(line);
    if (content.empty() || content.front() == '#') continue;
    const std::size_t equals = line.find('=');
    const std::string_view name = equals == std::string_view::npos
                                      ? std::string_view()
                                      : fieldrules::WithoutBlanks(line.substr(0, equals));
    if (name.empty()) {
      read.malformed.push_back(where + "expected \"Name = value\"");
      continue;
    }
    const std::string_view written = line.substr(equals + 1);
    ReadValue value = ReadWrittenValue(written);
    if (!value.value) {
      read.malformed.push_back(where + std::string(name) + ": " + value.fault);
      continue;
    }
    read.assignments.push_back(
        {std::string(name), std::move(*value.value), where, std::string(fieldrules::WithoutBlanks(written))});
  }
  return read;
}

std::vector<Assignment> ReadAssignmentArguments(const std::vector<std::string>& arguments,
                                                std::vector<std::string>& malformed) {
  std::vector<Assignment> assignments;
  for (const std::string& argument : arguments) {
    const std::size_t equals = argument.find('=');
    const std::string_view name =
        equals == std::string::npos ? std::string_view()
                                    : fieldrules::WithoutBlanks(std::string_view(argument).substr(0, equals));
    if (name.empty()) {
      malformed.push_back("\"" + argument + "\" is not NAME=VALUE");
      continue;
    }
    const std::string value = argument.substr(equals + 1);
    assignments.push_back({std::string(name), value, "", value});
  }
  return assignments;
}

}  // namespace cli
