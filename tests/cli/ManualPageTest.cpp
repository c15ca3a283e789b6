// The manual page says what the program itself says: the settings the command line takes, each
// with what it accepts as the settings' descriptions have them, and the exit statuses of the help.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "cli/ExitCode.h"
#include "fieldrules/SettingDescriptions.h"

namespace {

// Each name of the SETTINGS section with the text of its item, troff's markup taken out.
std::map<std::string, std::string> ListedSettings(std::istream& page) {
  std::map<std::string, std::string> listed;
  std::vector<std::string> names;  // of the item being read
  std::string item;
  const auto endItem = [&] {
    for (const std::string& name : names) listed[name] += item;
    names.clear();
    item.clear();
  };
  bool inSection = false;
  bool nameLineNext = false;
  for (std::string line; std::getline(page, line);) {
    if (line.rfind(".SH", 0) == 0) {
      endItem();
      inSection = line == ".SH SETTINGS";
      continue;
    }
    if (!inSection) continue;
    if (line == ".TP") {
      endItem();
      nameLineNext = true;
      continue;
    }
    const std::string text = std::regex_replace(line, std::regex(R"(^\.[A-Z]+ |\\f[BRI]|"|\\)"), "");
    if (nameLineNext) {
      const std::regex name("[A-Za-z]+");
      for (std::sregex_iterator at(text.begin(), text.end(), name), end; at != end; ++at) {
        names.push_back(at->str());
      }
      nameLineNext = false;
    } else {
      item += text + " ";
    }
  }
  endItem();
  return listed;
}

TEST(ManualPageTest, ListsEverySettingWithWhatItAccepts) {
  std::ifstream page(ZOK_MANUAL_PAGE);
  ASSERT_TRUE(page) << ZOK_MANUAL_PAGE;
  std::map<std::string, std::string> listed = ListedSettings(page);
  for (const fieldrules::SettingDescription& setting : fieldrules::SettingDescriptions()) {
    const std::string name(setting.name);
    const auto found = listed.find(name);
    if (found == listed.end()) {
      ADD_FAILURE() << name << " is not listed";
      continue;
    }
    const std::string& item = found->second;
    if (!setting.unit.empty()) {
      EXPECT_NE(item.find(setting.unit), std::string::npos) << name << ": " << item;
    }
    for (const std::string_view word : setting.Words())
      EXPECT_NE(item.find(word), std::string::npos) << name << " lacks " << word << ": " << item;
    listed.erase(found);
  }
  for (const auto& [name, item] : listed) ADD_FAILURE() << name << " is listed but is no setting";
}

// Each ".TP" entry of the section: the status after ".B", then its text with the font macros taken off.
std::map<int, std::string> ManualExitStatuses() {
  std::ifstream page(ZOK_MANUAL_PAGE);
  std::map<int, std::string> statuses;
  std::string line;
  bool inSection = false;
  int status = -1;
  while (std::getline(page, line)) {
    if (line.rfind(".SH", 0) == 0) {
      inSection = line == ".SH EXIT STATUS";
      continue;
    }
    if (!inSection) continue;
    if (line == ".TP") {
      status = -1;
    } else if (status < 0 && line.rfind(".B ", 0) == 0) {
      status = std::stoi(line.substr(3));
    } else if (status >= 0) {
      std::string& text = statuses[status];
      if (line.rfind(".B ", 0) == 0 || line.rfind(".I ", 0) == 0) line = line.substr(3);
      text += (text.empty() ? "" : " ") + line;
    }
  }
  return statuses;
}

TEST(ManualPageTest, ExitStatusIsTheHelpsList) {
  std::map<int, std::string> expected;
  for (const cli::ExitStatusMeaning& status : cli::kExitStatusMeanings) {
    expected[static_cast<int>(status.code)] = std::string(status.meaning) + ".";
  }
  std::map<int, std::string> manual = ManualExitStatuses();
  // The page writes sentences; the help's list starts each in lower case.
  for (auto& [status, text] : manual) {
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  }
  EXPECT_EQ(manual, expected);
}

}  // namespace
