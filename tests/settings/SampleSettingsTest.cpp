/*
 * Runs the sample settings tool as a separate process and checks the file it leaves behind. One
 * test loads a fresh file through the real settings storage and reads fields back; the other shows
 * that an existing file survives a run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ScriptedBoxes.h"
#include "TempDir.h"
#include "TestFileAccess.h"
#include "settings/SettingsStorage.h"

namespace {

using test_support::TempDir;
namespace fields = settings::fields;

// The single quotes keep spaces in a path together, but a path holding a single quote would break
// the command. A result of 0 means the tool succeeded.
int RunTool(const std::string& target) {
  const std::string command = "'" + std::string(SAMPLE_SETTINGS_TOOL) + "' '" + target + "' > /dev/null";
  return std::system(command.c_str());
}

class SampleSettingsTest : public testing::Test {
 protected:
  TempDir dir;
  const std::string path = dir / "zok.zok";
};

TEST_F(SampleSettingsTest, WritesALoadableVersion25Record) {
  ASSERT_EQ(RunTool(path), 0);
  EXPECT_EQ(std::filesystem::file_size(path), 590u);

  // The storage looks beside the executable, so a made-up executable in the same directory leads
  // it to the tool's file.
  test_support::TestFileAccess files(dir / "setup");
  test_support::ScriptedBoxes boxes;
  settings::SettingsStorage storage(files, boxes);
  ASSERT_EQ(storage.LoadSettings(), settings::StorageResult::Done);
  EXPECT_TRUE(boxes.shown.empty());
  const settings::SettingsRecord& record = storage.Record();
  EXPECT_EQ(record.Get(fields::MemUpdate), 2);
  EXPECT_EQ(record.Get(fields::FreePhysLimit), 32 * 1'048'576);
  EXPECT_EQ(record.Get(fields::VirtSndLimit), 64 * 1'048'576);
  EXPECT_EQ(record.Get(fields::WAVFile), "");
  EXPECT_EQ(record.Get(fields::HighColor), 0x0000FFu);
}

TEST_F(SampleSettingsTest, NeverReplacesAnExistingFile) {
  // 700 patterned bytes differ from a sample in both length and content, so a rewrite would show.
  const auto content = test_support::PatternBytes(700);
  test_support::WriteFile(path, content);
  EXPECT_EQ(RunTool(path), 0);
  EXPECT_EQ(test_support::ReadFile(path), content);
}

}  // namespace
