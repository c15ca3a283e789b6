// The Sensors page: its fill from the record and its two switches.

#include <string>

#include "DialogHarness.h"

namespace setup1_test {
namespace {

namespace fields = settings::fields;
using toolkit::Key;

class SensorsPageTest : public DialogTest {
 protected:
  // The ten controls that the optimisation switch enables and disables together. The two refresh
  // intervals are left out because they do not depend on it.
  std::vector<bool> OptimisationGroup() const {
    return EnabledStates({&dlg->FreePhysEdit, &dlg->CPUEdit, &dlg->DelayEdit, &dlg->Label5, &dlg->Label6,
                          &dlg->Label7, &dlg->Label8, &dlg->Label9, &dlg->Label10, &dlg->DelayMin});
  }
  std::vector<bool> LogGroup() const { return EnabledStates({&dlg->LogFileName, &dlg->LogFileSetBtn}); }
};

// Any non-zero flag shows as on and is rewritten as 1; zero leaves the switch's group disabled.
struct SwitchFillCase {
  std::int32_t memFree;
  std::int32_t logEnabled;
};

class SwitchFillTest : public SensorsPageTest, public ::testing::WithParamInterface<SwitchFillCase> {};

// Covers the fill alone, without any input. A stored 7 or -1 must show as checked, be rewritten as
// 1 and enable its group; 0 must stay 0 and disable it.
TEST_P(SwitchFillTest, BringsBothSwitchesAndTheirGroupsInLineWithTheFlags) {
  settings::SettingsRecord record = DefaultRecord();
  record.Set(fields::MemFree, GetParam().memFree);
  record.Set(fields::LogEnabled, GetParam().logEnabled);
  Start(record);

  const bool optimise = GetParam().memFree != 0;
  EXPECT_EQ(dlg->MemFreeCheckBox.Checked(), optimise);
  EXPECT_EQ(Record().Get(fields::MemFree), optimise ? 1 : 0);
  EXPECT_EQ(OptimisationGroup(), std::vector<bool>(10, optimise));

  const bool log = GetParam().logEnabled != 0;
  EXPECT_EQ(dlg->LogCheckBox.Checked(), log);
  EXPECT_EQ(Record().Get(fields::LogEnabled), log ? 1 : 0);
  EXPECT_EQ(LogGroup(), std::vector<bool>(2, log));
  EXPECT_EQ(dlg->LogFileName.Text(), "/var/log/zok/monitor-activity.log");  // greyed, but shown

  // The refresh intervals and the switches themselves stay enabled.
  EXPECT_EQ(EnabledStates({&dlg->MemUpdEdit, &dlg->CPUUpdEdit, &dlg->MemFreeCheckBox, &dlg->LogCheckBox}),
            std::vector<bool>(4, true));
}

// The first two cases give the flags opposite values, so a fill that mixed up the two switches
// would fail.
INSTANTIATE_TEST_SUITE_P(Flags, SwitchFillTest,
                         ::testing::Values(SwitchFillCase{0, 1}, SwitchFillCase{1, 0}, SwitchFillCase{7, -1},
                                           SwitchFillCase{-1, 7}, SwitchFillCase{0, 0}));

// Stored values are shown even when the same text would be refused on leaving the edit: 0 seconds,
// or 250 % where 100 is the most. 6000 seconds are 100 minutes, written "1E2" with two significant
// digits, and 1572864 bytes are 1.5 MB, shown as "2".
TEST_F(SensorsPageTest, ShowsTheStoredValuesWithoutJudgingThem) {
  settings::SettingsRecord record = DefaultRecord();
  record.Set(fields::MemUpdate, 0);
  record.Set(fields::CPUUpdate, 6000);
  record.Set(fields::FreePhysLimit, 1572864);  // 1.5 MB
  record.Set(fields::CPULimit, 250);
  record.Set(fields::Delay, 90);
  Start(record);
  EXPECT_EQ(dlg->MemUpdEdit.Text(), "0");
  EXPECT_EQ(dlg->MemUpdMin.Text(), "0.0 min.");
  EXPECT_EQ(dlg->CPUUpdEdit.Text(), "6000");
  EXPECT_EQ(dlg->CPUUpdMin.Text(), "1E2 min.");
  EXPECT_EQ(dlg->FreePhysEdit.Text(), "2");
  EXPECT_EQ(dlg->CPUEdit.Text(), "250");
  EXPECT_EQ(dlg->DelayEdit.Text(), "90");
  EXPECT_EQ(dlg->DelayMin.Text(), "1.5 min.");
  EXPECT_TRUE(host.boxes.empty());

  // Passing through the rounded megabytes stores them whole.
  dlg->UserClick(dlg->FreePhysEdit);  // leaves MemUpdEdit: 0 seconds is refused only now
  EXPECT_EQ(FocusName(), "MemUpdEdit");
  // The entry has to be made valid first, or the focus could not leave it and the next click would
  // be dropped as well.
  Retype(dlg->MemUpdEdit, "5");
  dlg->UserClick(dlg->FreePhysEdit);
  // Nothing was typed into FreePhysEdit, yet leaving it stores the "2" it shows: 2 * 1048576 =
  // 2097152 bytes in place of the original 1572864.
  dlg->UserKey(Key::Tab);
  EXPECT_EQ(Record().Get(fields::FreePhysLimit), 2097152);
}

// The two extremes of the 255-byte path area at offset 303: an empty path with its NUL in the
// first byte, and one that fills every byte and leaves no room for a NUL, so reading must stop at
// the end of the area.
TEST_F(SensorsPageTest, ShowsLogPathsUpToTheirNulOrAllTheirBytes) {
  for (const std::string& path : {std::string(), std::string(255, 'L')}) {
    settings::SettingsRecord record = DefaultRecord();
    auto& bytes = record.Bytes();
    std::fill(bytes.begin() + 303, bytes.begin() + 558, 0);
    std::copy(path.begin(), path.end(), bytes.begin() + 303);
    Start(record);
    EXPECT_EQ(dlg->LogFileName.Text(), path);
  }
}

// Going to the second edit stores the first one, and pressing the tab stores the second. Both
// edits still show the typed form until the return refills them from the record, turning "007"
// into "7" and "+030" into "30".
TEST_F(SensorsPageTest, ComingBackDiscardsTextThatWasNotStoredAndShowsTheRecord) {
  Start();
  Retype(dlg->MemUpdEdit, "007");
  Retype(dlg->CPUUpdEdit, "+030");
  dlg->UserPressTab(dlg->TabSheet2);
  EXPECT_EQ(Record().Get(fields::MemUpdate), 7);
  EXPECT_EQ(Record().Get(fields::CPUUpdate), 30);
  dlg->UserPressTab(dlg->TabSheet1);
  EXPECT_EQ(dlg->MemUpdEdit.Text(), "7");
  EXPECT_EQ(dlg->CPUUpdEdit.Text(), "30");
  EXPECT_EQ(FocusName(), "MemUpdEdit");
}

TEST_F(SensorsPageTest, SwitchesFollowTheUsersClicks) {
  Start();
  dlg->UserClick(dlg->MemFreeCheckBox);
  EXPECT_EQ(Record().Get(fields::MemFree), 0);
  EXPECT_EQ(OptimisationGroup(), std::vector<bool>(10, false));
  EXPECT_TRUE(dlg->MemUpdEdit.Enabled());
  // Space works on the focused control, which is the check box because the click before it moved
  // the focus there.
  dlg->UserKey(Key::Space);
  EXPECT_EQ(Record().Get(fields::MemFree), 1);
  EXPECT_EQ(OptimisationGroup(), std::vector<bool>(10, true));

  dlg->UserClick(dlg->LogCheckBox);
  EXPECT_EQ(Record().Get(fields::LogEnabled), 0);
  EXPECT_EQ(LogGroup(), std::vector<bool>(2, false));
  // The switch stays enabled when its group goes grey, so it can keep the focus and be pressed
  // again.
  EXPECT_EQ(FocusName(), "LogCheckBox");
  dlg->UserClick(dlg->LogCheckBox);
  EXPECT_EQ(Record().Get(fields::LogEnabled), 1);
  EXPECT_EQ(LogGroup(), std::vector<bool>(2, true));
}

}  // namespace
}  // namespace setup1_test
