// Another process keeps writing the monitor's part of the settings file while the dialog is open:
// quitting, with or without saving, must leave every byte of it as that process last wrote it.

#include <optional>
#include <vector>

#include "FaultyDialogTest.h"
#include "NamedCase.h"
#include "SecondWriter.h"
#include "SettingsFileImage.h"

namespace faults_test {
namespace {

using test_support::CaseName;
using test_support::kEndEventLoop;
using test_support::PrintTo;
using Bytes = std::vector<std::uint8_t>;

struct QuitCase {
  const char* name;
  bool saves;
};

class SecondWriterTest : public FaultyDialogTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(SecondWriterTest, QuitKeepsTheOtherWritersBytesAndTheLength) {
  const bool saves = GetParam().saves;
  test_support::WriteFile(settingsPath, OriginalFileImage());
  SecondWriter writer(settingsPath, kFileSize);
  ASSERT_TRUE(writer.Running());

  Create();
  ASSERT_TRUE(host.events.empty());
  ActivateAndEdit();
  // Make the other writer's work fall between the save's open and its write.
  bool rewroteDuringSave = false;
  files.beforeWrite = [&] { rewroteDuringSave = writer.WaitForARewrite(); };
  dlg->UserClick(saves ? dlg->SaveBtn : dlg->BitBtn1);
  EXPECT_EQ(rewroteDuringSave, saves);
  const std::optional<std::uint32_t> lastRound = writer.Stop();
  ASSERT_TRUE(lastRound) << "the second writer failed or did not stop in time";

  EXPECT_EQ(host.events, std::vector<std::string>{kEndEventLoop});
  ExpectOnlyTheSettingsFileTouchedAndClosed();
  const Bytes after = test_support::ReadFile(settingsPath);
  ASSERT_EQ(after.size(), kFileSize);
  const Bytes original = OriginalFileImage();
  const Bytes expectedRecord =
      saves ? EditedRecordImage() : Bytes(original.begin(), original.begin() + kRecordSize);
  EXPECT_EQ(Bytes(after.begin(), after.begin() + kRecordSize), expectedRecord);
  EXPECT_EQ(Bytes(after.begin() + kRecordSize, after.end()),
            SecondWriter::Pattern(kFileSize - kRecordSize, *lastRound));
}

INSTANTIATE_TEST_SUITE_P(Buttons, SecondWriterTest,
                         ::testing::Values(QuitCase{"SaveAndQuit", true}, QuitCase{"DontSaveAndQuit", false}),
                         CaseName());

}  // namespace
}  // namespace faults_test
