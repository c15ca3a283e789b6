// The manual page's EXIT STATUS says what the program's help says, status by status.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <string>

#include "cli/ExitCode.h"

namespace {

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
