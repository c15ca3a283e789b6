// The Sounds page: the sound switch, the two sources and the limits shown in megabytes.

#include <ostream>
#include <string>

#include "DialogHarness.h"

namespace setup1_test {
namespace {

using setup1_test::PrintTo;

namespace fields = settings::fields;

// The sound path that the default record carries, which none of the tests using it change.
constexpr char kStoredWav[] = "/usr/share/sounds/zok/alarm.wav";

class SoundsPageTest : public DialogTest {
 protected:
  // Starts with the given mode and makes the first visit to the page, which is when an unknown
  // mode is replaced. A test of the state before that visit has to call Start itself.
  void StartOnSounds(std::int32_t soundMode) {
    settings::SettingsRecord record = DefaultRecord();
    record.Set(fields::SoundMode, soundMode);
    Start(record);
    dlg->UserPressTab(dlg->TabSheet2);
  }
  // The ten controls that must be enabled or disabled together with the sound switch, which is not
  // among them.
  std::vector<bool> Dependents() const {
    return EnabledStates({&dlg->UseWinSound, &dlg->UseWAV, &dlg->WAVFileName, &dlg->SetWAVFileBtn,
                          &dlg->Label16, &dlg->Label17, &dlg->Label18, &dlg->Label19, &dlg->PhysSndLimitEdit,
                          &dlg->VirtSndLimitEdit});
  }
};

// Start must not touch this page: the stored 7 stays as it is, nothing is checked, and the edits
// hold their design texts, "waw" and an empty limit.
TEST_F(SoundsPageTest, KeepsItsDesignStateAndTheStoredModeUntilTheFirstVisit) {
  settings::SettingsRecord record = DefaultRecord();
  record.Set(fields::SoundMode, 7);
  Start(record);
  EXPECT_EQ(Record().Get(fields::SoundMode), 7);
  EXPECT_FALSE(dlg->SoundsCheckBox.Checked());
  EXPECT_FALSE(dlg->UseWinSound.Checked());
  EXPECT_FALSE(dlg->UseWAV.Checked());
  EXPECT_EQ(dlg->WAVFileName.Text(), "waw");
  EXPECT_EQ(dlg->PhysSndLimitEdit.Text(), "");
}

// From the first visit on, the mode, the switch, the chosen source and the dependent controls agree.
struct ModeState {
  bool sounds;
  bool winSound;
  bool wav;
  std::int32_t mode;
  // Lets one EXPECT_EQ compare all four values at once, so a failure prints the whole state
  // instead of a single part of it.
  bool operator==(const ModeState&) const = default;
};

void PrintTo(const ModeState& s, std::ostream* os) {
  *os << "{sounds " << s.sounds << ", win " << s.winSound << ", wav " << s.wav << ", mode " << s.mode << "}";
}

enum class Action { PressSounds, PressWinSound, PressWav, PickWav, CancelWavPicker, Revisit };

struct CorrespondenceCase {
  const char* name;
  std::int32_t storedMode;
  // Carried out in order after the first visit; an empty list tests that visit alone.
  std::vector<Action> actions;
  ModeState expected;
};

class ModeCorrespondenceTest : public SoundsPageTest,
                               public ::testing::WithParamInterface<CorrespondenceCase> {
 protected:
  // Carries out one user step. The picker steps queue their answer immediately before the click
  // that opens the picker, so every scenario stays complete in itself.
  void Do(Action action) {
    switch (action) {
      case Action::PressSounds:
        return dlg->UserClick(dlg->SoundsCheckBox);
      case Action::PressWinSound:
        return dlg->UserClick(dlg->UseWinSound);
      case Action::PressWav:
        return dlg->UserClick(dlg->UseWAV);
      case Action::PickWav:
        host.openAnswers = {OpenAnswer{"/home/user/bell.wav", 1}};
        return dlg->UserClick(dlg->SetWAVFileBtn);
      case Action::CancelWavPicker:
        host.openAnswers = {std::nullopt};
        return dlg->UserClick(dlg->SetWAVFileBtn);
      case Action::Revisit:
        // Leaving for another page and returning makes the dialog refill the Sounds page, which a
        // press on the tab already open would not be sure to do.
        dlg->UserPressTab(dlg->TabSheet3);
        return dlg->UserPressTab(dlg->TabSheet2);
    }
  }
};

TEST_P(ModeCorrespondenceTest, SwitchSourceAndModeAgree) {
  const CorrespondenceCase& scenario = GetParam();
  StartOnSounds(scenario.storedMode);
  for (Action action : scenario.actions) Do(action);

  const ModeState state{dlg->SoundsCheckBox.Checked(), dlg->UseWinSound.Checked(), dlg->UseWAV.Checked(),
                        Record().Get(fields::SoundMode)};
  EXPECT_EQ(state, scenario.expected);
  // The dependent controls follow the switch and not the mode that was stored at first, so the
  // chosen source is disabled too while sounds are off.
  EXPECT_EQ(Dependents(), std::vector<bool>(10, scenario.expected.sounds));
  EXPECT_TRUE(dlg->SoundsCheckBox.Enabled());
  EXPECT_TRUE(host.boxes.empty());
}

// At the first visit mode 1 selects the default sound and anything else the WAV file. Turning the
// switch on always selects the WAV file, so a stored 1 that is switched off and on again ends as
// 2. Switching off sets the mode to 0 but leaves the chosen source checked.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, ModeCorrespondenceTest,
    ::testing::Values(
        // First visits: 0 leaves "Use WAV file" chosen under a switched-off page.
        CorrespondenceCase{"first_visit_off", 0, {}, {false, false, true, 0}},
        CorrespondenceCase{"first_visit_default_sound", 1, {}, {true, true, false, 1}},
        CorrespondenceCase{"first_visit_wav", 2, {}, {true, false, true, 2}},
        CorrespondenceCase{"first_visit_unknown_mode", 7, {}, {true, false, true, 2}},
        CorrespondenceCase{"first_visit_negative_mode", -1, {}, {true, false, true, 2}},
        // The user's changes.
        CorrespondenceCase{"switched_off", 1, {Action::PressSounds}, {false, true, false, 0}},
        CorrespondenceCase{"off_and_on_again_chooses_wav",
                           1,
                           {Action::PressSounds, Action::PressSounds},
                           {true, false, true, 2}},
        CorrespondenceCase{"switched_on_from_off", 0, {Action::PressSounds}, {true, false, true, 2}},
        CorrespondenceCase{"default_sound_chosen", 2, {Action::PressWinSound}, {true, true, false, 1}},
        CorrespondenceCase{"wav_chosen", 1, {Action::PressWav}, {true, false, true, 2}},
        CorrespondenceCase{"checked_radio_pressed_again",
                           1,
                           {Action::PressWinSound, Action::PressWinSound},
                           {true, true, false, 1}},
        CorrespondenceCase{"picked_file_chooses_wav", 1, {Action::PickWav}, {true, false, true, 2}},
        CorrespondenceCase{
            "cancelled_picker_keeps_default_sound", 1, {Action::CancelWavPicker}, {true, true, false, 1}},
        CorrespondenceCase{"revisit_keeps_the_users_choice",
                           2,
                           {Action::PressWinSound, Action::Revisit},
                           {true, true, false, 1}},
        // The refill runs the switch on and off again, which chooses the WAV file.
        CorrespondenceCase{
            "revisit_while_off", 1, {Action::PressSounds, Action::Revisit}, {false, false, true, 0}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// The path is already filled in while sounds are off, and turning the switch on must leave it
// unchanged.
TEST_F(SoundsPageTest, ShowsTheStoredWavPathWhenTheSwitchTurnsOn) {
  StartOnSounds(0);
  EXPECT_EQ(dlg->WAVFileName.Text(), kStoredWav);
  dlg->UserClick(dlg->SoundsCheckBox);
  EXPECT_EQ(dlg->WAVFileName.Text(), kStoredWav);
}

// Clicking the radio button takes the focus from the limit and so stores "+10" as 10 MB, which the
// return shows as "10". The picked file and the source it selects must survive the return. The
// focus then lands on SoundsBox, not on the control used last.
TEST_F(SoundsPageTest, ARevisitRefillsOnlyTheLimits) {
  StartOnSounds(2);
  Retype(dlg->PhysSndLimitEdit, "+10");
  dlg->UserClick(dlg->UseWinSound);
  host.openAnswers = {OpenAnswer{"/home/user/chime.wav", 2}};
  dlg->UserClick(dlg->SetWAVFileBtn);
  dlg->UserPressTab(dlg->TabSheet1);
  dlg->UserPressTab(dlg->TabSheet2);
  EXPECT_EQ(dlg->PhysSndLimitEdit.Text(), "10");
  EXPECT_EQ(dlg->WAVFileName.Text(), "/home/user/chime.wav");
  EXPECT_EQ(Record().Get(fields::WAVFile), "/home/user/chime.wav");
  EXPECT_TRUE(dlg->UseWAV.Checked());
  EXPECT_EQ(FocusName(), "SoundsBox");
}

struct LimitShownCase {
  std::int32_t physBytes;
  const char* physText;
  std::int32_t virtBytes;
  const char* virtText;
};

class LimitShownTest : public SoundsPageTest, public ::testing::WithParamInterface<LimitShownCase> {};

// Both limits are shown on opening the page, without being checked against the memory totals,
// which is why even a negative value appears.
TEST_P(LimitShownTest, ShowsStoredBytesAsRoundedMegabytes) {
  settings::SettingsRecord record = DefaultRecord();
  record.Set(fields::PhysSndLimit, GetParam().physBytes);
  record.Set(fields::VirtSndLimit, GetParam().virtBytes);
  Start(record);
  dlg->UserPressTab(dlg->TabSheet2);
  EXPECT_EQ(dlg->PhysSndLimitEdit.Text(), GetParam().physText);
  EXPECT_EQ(dlg->VirtSndLimitEdit.Text(), GetParam().virtText);
}

// Halves round to the even neighbour: 1.5 MB shows "2", 2.5 MB also "2", and 0.5 MB "0". The last
// case holds the extremes: INT32_MIN is exactly -2048 MB, and 2146435072 bytes are 2047 MB, the
// most whole megabytes the field can hold.
INSTANTIATE_TEST_SUITE_P(StoredBytes, LimitShownTest,
                         ::testing::Values(LimitShownCase{10485760, "10", 1572864, "2"},
                                           LimitShownCase{2621440, "2", 524288, "0"},
                                           LimitShownCase{INT32_MIN, "-2048", 2146435072, "2047"}));

}  // namespace
}  // namespace setup1_test
