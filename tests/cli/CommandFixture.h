#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "FakeSystemInfo.h"
#include "NativeText.h"
#include "TempDir.h"
#include "TestFileAccess.h"
#include "settings/SettingsRecord.h"

namespace cli_test {

// The system's own reading of import files, with standard input of the test's choosing.
class TestTextReader : public test_support::NativeTextReader {
 public:
  std::string input;

  platform::TextRead ReadStandardInput(std::size_t limit) override {
    if (input.size() > limit) return {platform::TextRead::Outcome::TooLarge, {}, {}};
    return {platform::TextRead::Outcome::Read, input, {}};
  }
};

// A version-25 record that the dialog accepts as it stands, with the dialog's own forms of its
// switches and sound mode, and recognisable bytes in the reserved ranges.
settings::SettingsRecord GoodRecord();

// What `show` writes for GoodRecord().
extern const char kGoodRecordText[];

// A real settings file, zok.zok beside a program of that folder, followed by bytes that are not
// part of the record; and one run of zok-settings over it.
class CommandTest : public testing::Test {
 protected:
  test_support::TempDir dir;
  const std::string path = dir / "zok.zok";
  test_support::TestFileAccess files{dir / "zok-settings"};
  test_support::FakeSystemInfo system;  // 512 MB of memory, 1536 MB of page file
  test_support::NativeConsoleText console;
  TestTextReader texts;
  std::string out;
  std::string err;

  // The whole file: the record, then 60 further bytes.
  std::vector<std::uint8_t> FileBytes(const settings::SettingsRecord& record) const;
  void WriteSettings(const settings::SettingsRecord& record = GoodRecord());
  std::vector<std::uint8_t> ReadSettingsFile() const { return test_support::ReadFile(path); }

  // Runs the command line with this text on standard input; the exit status.
  int Run(const std::vector<std::string>& arguments, const std::string& input = "");
};

}  // namespace cli_test
