#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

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

// Runs the program from the given working directory and returns what it printed.
std::string RunIn(const std::filesystem::path& workingDirectory, const std::string& program) {
  const std::string command = "cd '" + workingDirectory.string() + "' && '" + program + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "popen failed";
  std::string output;
  char chunk[256];
  while (std::fgets(chunk, sizeof chunk, pipe) != nullptr) output += chunk;
  pclose(pipe);
  return output;
}

// A real copy of a program that loads the settings, placed in one directory and started from
// another: only the file beside the executable counts.
class ExecutableLocationTest : public testing::Test {
 protected:
  TempDir installed;
  TempDir working;
  const std::string program = installed / "probe";

  void SetUp() override {
    std::filesystem::copy_file(SETTINGS_PROBE_BINARY, program);
    WriteSettings(working / "zok.zok", 222);
  }
};

TEST_F(ExecutableLocationTest, ReadsTheFileBesideTheExecutable) {
  WriteSettings(installed / "zok.zok", 111);
  EXPECT_EQ(RunIn(working.Path(), program), "loaded CPUUpdate=111\n");
}

TEST_F(ExecutableLocationTest, IgnoresTheFileInTheWorkingDirectory) {
  EXPECT_EQ(RunIn(working.Path(), program), "box: Setup couldn't find the zok.zok file !\n");
}

}  // namespace
