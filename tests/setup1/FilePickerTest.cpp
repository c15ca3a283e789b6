// The log and WAV file pickers, which share one open-file dialog.

#include <string>

#include "DialogHarness.h"

namespace setup1_test {
namespace {

using setup1_test::PrintTo;

namespace fields = settings::fields;
using toolkit::OpenOption;

const std::string kLogTitle = "ZOK log file selection";
const std::string kLogFilter = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Log Files (*.wr)|*.wr";
// A log file may still have to be created, so just its folder must exist and the dialog asks
// before a new name is taken; the WAV options below demand an existing file instead.
const std::set<OpenOption> kLogOptions{OpenOption::HideReadOnly, OpenOption::PathMustExist,
                                       OpenOption::CreatePrompt, OpenOption::NoNetworkButton};
const std::string kWavTitle = "ZOK wav file selection";
const std::string kWavFilter = "WAV Files (*.wav)|*.wav|All Files (*.*)|*.*";
const std::set<OpenOption> kWavOptions{OpenOption::HideReadOnly, OpenOption::FileMustExist,
                                       OpenOption::NoNetworkButton};

using FilePickerTest = DialogTest;

TEST_F(FilePickerTest, BothPickersSetTheirOwnDialogAndShareTheLastChoice) {
  Start();
  // The tab is pressed only when another page is open, and the script is replaced by a single
  // answer, so a call stands for one complete use of the picker.
  const auto pickLog = [this](std::optional<OpenAnswer> answer) {
    if (&dlg->ActivePage(dlg->PageControl) != &dlg->TabSheet1) dlg->UserPressTab(dlg->TabSheet1);
    host.openAnswers = {std::move(answer)};
    dlg->UserClick(dlg->LogFileSetBtn);
  };
  const auto pickWav = [this](std::optional<OpenAnswer> answer) {
    if (&dlg->ActivePage(dlg->PageControl) != &dlg->TabSheet2) dlg->UserPressTab(dlg->TabSheet2);
    host.openAnswers = {std::move(answer)};
    dlg->UserClick(dlg->SetWAVFileBtn);
  };

  pickLog(std::nullopt);
  EXPECT_EQ(dlg->LogFileName.Text(), "/var/log/zok/monitor-activity.log");
  pickLog(OpenAnswer{"/var/log/new.wr", 3});
  EXPECT_EQ(dlg->LogFileName.Text(), "/var/log/new.wr");
  EXPECT_EQ(Record().Get(fields::LogFile), "/var/log/new.wr");
  EXPECT_EQ(Record().Get(fields::LogEnabled), 1);

  pickWav(std::nullopt);
  EXPECT_EQ(Record().Get(fields::WAVFile), "/usr/share/sounds/zok/alarm.wav");
  EXPECT_EQ(Record().Get(fields::SoundMode), 1);
  pickWav(OpenAnswer{"/snd/a.wav", 1});
  EXPECT_EQ(dlg->WAVFileName.Text(), "/snd/a.wav");
  EXPECT_EQ(Record().Get(fields::WAVFile), "/snd/a.wav");
  pickLog(std::nullopt);

  // Title, filter and options come from the button pressed, but file name and filter index from
  // the last confirmed pick of either button. The cancelled first pick leaves "" and 1, the log
  // pick hands "/var/log/new.wr" and 3 to both WAV requests, and the WAV pick hands "/snd/a.wav"
  // and 1 to the final log request.
  EXPECT_EQ(host.openRequests, (std::vector<OpenRequest>{
                                   {kLogTitle, kLogFilter, kLogOptions, "", 1},
                                   {kLogTitle, kLogFilter, kLogOptions, "", 1},
                                   {kWavTitle, kWavFilter, kWavOptions, "/var/log/new.wr", 3},
                                   {kWavTitle, kWavFilter, kWavOptions, "/var/log/new.wr", 3},
                                   {kLogTitle, kLogFilter, kLogOptions, "/snd/a.wav", 1},
                               }));
  EXPECT_TRUE(host.boxes.empty());
}

// A path fits the record's 255-byte field with its NUL only up to 254 bytes; a longer one is
// refused as if the picker had been cancelled.
struct PathLengthCase {
  const char* name;
  bool wavPicker;
  std::size_t length;
};

class PathLengthTest : public DialogTest, public ::testing::WithParamInterface<PathLengthCase> {
 protected:
  // One slash, length - 5 letters and the four characters of .wav add up to length: 254 gives 1 +
  // 249 + 4. A length below 5 would wrap round, as it is unsigned.
  static std::string PathOf(std::size_t length) {
    std::string path = "/";
    path.append(length - 5, 'p');
    return path + ".wav";
  }
};

TEST_P(PathLengthTest, StoresPathsThatFitAndRefusesLongerOnes) {
  const PathLengthCase& pick = GetParam();
  Start();
  if (pick.wavPicker) dlg->UserPressTab(dlg->TabSheet2);
  toolkit::Control& button = pick.wavPicker ? dlg->SetWAVFileBtn : dlg->LogFileSetBtn;
  toolkit::Control& caption = pick.wavPicker ? dlg->WAVFileName : dlg->LogFileName;
  // Where the path field starts in the record. A 254-byte path has its NUL at 44 + 254 = 298 or
  // 303 + 254 = 557, the last byte of the field.
  const std::size_t fieldOffset = pick.wavPicker ? 44 : 303;

  // A first accepted pick with filter 2 gives the refusal something to fall back to; the path
  // under test comes with filter 1, so a refused answer that was remembered would show in the next
  // request.
  host.openAnswers = {OpenAnswer{"/first/pick.wav", 2}};
  dlg->UserClick(button);
  const settings::SettingsRecord::Image before = Record().Bytes();
  const std::string path = PathOf(pick.length);
  host.openAnswers = {OpenAnswer{path, 1}, std::nullopt};
  dlg->UserClick(button);
  dlg->UserClick(button);  // shows what the dialog offers next

  std::vector<std::uint8_t> expected(before.begin(), before.end());
  // For a refused path expected stays equal to before, so the comparison after the branches shows
  // that not one byte was written.
  if (pick.length <= 254) {
    std::copy(path.begin(), path.end(), expected.begin() + static_cast<std::ptrdiff_t>(fieldOffset));
    expected[fieldOffset + path.size()] = 0;
    EXPECT_EQ(caption.Text(), path);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(host.openRequests.back().fileName, path);
  } else {
    EXPECT_EQ(caption.Text(), "/first/pick.wav");
    EXPECT_EQ(host.boxes, (std::vector<ShownBox>{{platform::BoxKind::Plain, kPathTooLong}}));
    EXPECT_EQ(host.openRequests.back().fileName, "/first/pick.wav");
    EXPECT_EQ(host.openRequests.back().filterIndex, 2);
  }
  EXPECT_EQ(std::vector<std::uint8_t>(Record().Bytes().begin(), Record().Bytes().end()), expected);
  // Holds for the refused length too, because the first pick already switched the source to the
  // WAV file.
  if (pick.wavPicker) {
    EXPECT_TRUE(dlg->UseWAV.Checked());
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, PathLengthTest,
                         ::testing::Values(PathLengthCase{"log_254", false, 254},
                                           PathLengthCase{"log_255", false, 255},
                                           PathLengthCase{"log_4000", false, 4000},
                                           PathLengthCase{"wav_254", true, 254},
                                           PathLengthCase{"wav_255", true, 255}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// No accepted pick comes first here, so a refusal that still switched to the WAV file would show.
// The path has 1 + 300 = 301 bytes.
TEST_F(FilePickerTest, ARefusedWavPathLeavesTheChosenSourceAlone) {
  Start();
  dlg->UserPressTab(dlg->TabSheet2);
  host.openAnswers = {OpenAnswer{"/" + std::string(300, 'w'), 1}};
  dlg->UserClick(dlg->SetWAVFileBtn);
  EXPECT_TRUE(dlg->UseWinSound.Checked());
  EXPECT_EQ(Record().Get(fields::SoundMode), 1);
  EXPECT_EQ(dlg->WAVFileName.Text(), "/usr/share/sounds/zok/alarm.wav");
}

TEST_F(FilePickerTest, APathTheSystemCannotHoldIsRefusedWithABoxAndChangesNothing) {
  Start();
  host.openAnswers = {OpenAnswer{"/first/pick.log", 2}};
  dlg->UserClick(dlg->LogFileSetBtn);
  const settings::SettingsRecord::Image before = Record().Bytes();
  // The answer carries an empty path and filter 1, and neither may be kept: the last request has
  // to offer the first pick with filter 2 again.
  host.openAnswers = {OpenAnswer{"", 1, toolkit::OpenResult::PathNotRepresentable}, std::nullopt};
  dlg->UserClick(dlg->LogFileSetBtn);
  dlg->UserClick(dlg->LogFileSetBtn);  // shows what the dialog offers next

  EXPECT_EQ(host.boxes, (std::vector<ShownBox>{{platform::BoxKind::Plain, kPathNotRepresentable}}));
  EXPECT_EQ(dlg->LogFileName.Text(), "/first/pick.log");
  EXPECT_EQ(Record().Bytes(), before);
  EXPECT_EQ(host.openRequests.back().fileName, "/first/pick.log");
  EXPECT_EQ(host.openRequests.back().filterIndex, 2);
}

}  // namespace
}  // namespace setup1_test
