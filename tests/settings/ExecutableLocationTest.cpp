#include <gtest/gtest.h>

#include <filesystem>

#include "RunProgram.h"
#include "TempDir.h"
#include "settings/SettingsRecord.h"

namespace {

using test_support::TempDir;

void WriteSettings(const std::string& path, std::int32_t cpuUpdate) {
  settings::SettingsRecord record;
  record.Set(settings::fields::Version, settings::kSupportedVersion);
  record.Set(settings::fields::CPUUpdate, cpuUpdate);
  test_support::WriteFile(path, {record.Bytes().begin(), record.Bytes().end()});
}

// A real copy of a program that loads the settings, placed in one directory and started from
// another: only the file beside the executable counts.
class ExecutableLocationTest : public testing::Test {
 protected:
  TempDir installed;
  TempDir working;
  const std::string program = installed / std::filesystem::path(SETTINGS_PROBE_BINARY).filename().string();

  void SetUp() override {
    std::filesystem::copy_file(SETTINGS_PROBE_BINARY, program);
    WriteSettings(working / "zok.zok", 222);
  }
};

TEST_F(ExecutableLocationTest, ReadsTheFileBesideTheExecutable) {
  WriteSettings(installed / "zok.zok", 111);
  EXPECT_EQ(test_support::RunProgram(program, working.Path()), "loaded CPUUpdate=111\n");
}

TEST_F(ExecutableLocationTest, IgnoresTheFileInTheWorkingDirectory) {
  EXPECT_EQ(test_support::RunProgram(program, working.Path()),
            "box: Setup couldn't find the zok.zok file !\n");
}

}  // namespace
