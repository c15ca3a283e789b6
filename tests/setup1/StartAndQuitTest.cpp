// The dialog's start-up, its activation and every way out.

#include <algorithm>
#include <functional>

#include "DialogHarness.h"

namespace setup1_test {
namespace {

using setup1_test::PrintTo;

namespace fields = settings::fields;
using platform::BoxKind;
using platform::BoxResult;

using StartUpTest = DialogTest;

// Both totals are rounded to the nearest megabyte, not cut off: 536346624 / 1048576 is 511.5 and
// gives 512, and 4294967295 is one byte short of 4096 MB and gives 4096. Truncation would give 511
// and 4095.
TEST_F(StartUpTest, ReadsTheMemoryTotalsInWholeMegabytes) {
  system.memory = {536346624u, 4294967295u};  // 511.5 MB rounds to even; the largest 32-bit count
  Create();
  EXPECT_EQ(dlg->TotalPhysMB, 512u);
  EXPECT_EQ(dlg->TotalPageFileMB, 4096u);
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_TRUE(host.endProcessCodes.empty());
}

TEST_F(StartUpTest, ActivationOpensTheFilledSensorsPageWithTheFocusInTheFirstEntry) {
  Start();
  // The pause is an optional that starts empty, and an empty optional never equals a number, so
  // this also proves that it was set.
  EXPECT_EQ(host.hintHidePause, 6000);
  EXPECT_EQ(&dlg->ActivePage(dlg->PageControl), &dlg->TabSheet1);
  EXPECT_EQ(FocusName(), "MemUpdEdit");
  EXPECT_EQ(dlg->MemUpdEdit.Text(), "1");
  EXPECT_EQ(dlg->DelayMin.Text(), "1.5 min.");
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(StartUpTest, ActivationRunsOnlyOnceSoTheOpenPageStays) {
  Start();
  dlg->UserPressTab(dlg->TabSheet3);
  // A second run of the activation work would bring back TabSheet1 and put the focus in
  // MemUpdEdit, so the two checks below would both notice it.
  dlg->UserActivate();  // back from another application
  EXPECT_EQ(&dlg->ActivePage(dlg->PageControl), &dlg->TabSheet3);
  EXPECT_EQ(FocusName(), "BackColorChange");
}

// The Sensors fill is the enter handler of both the page and its group box, so one focus move
// into the page runs it twice, the second run inside the first.
struct SensorsEntryCase {
  // Becomes the suffix of the test's name, so it must be unique in the table and made of letters,
  // digits and underscores.
  const char* name;
  std::function<void(setup1::TPagesDlg&)> enterThePage;
};

class SensorsFillNestingTest : public DialogTest, public ::testing::WithParamInterface<SensorsEntryCase> {};

TEST_P(SensorsFillNestingTest, RunsTwiceNested) {
  Create();
  int runs = 0;
  int depth = 0;
  int deepest = 0;
  // Wraps both enter handlers in a counter without replacing what they do. Each lambda keeps its
  // own copy of the old handler, taken before the assignment overwrites it; the counters are
  // shared by reference and live as long as the test body.
  for (toolkit::Control* carrier : {&dlg->TabSheet1, &dlg->SensorsBox}) {
    carrier->events.enter = [fill = carrier->events.enter, &runs, &depth, &deepest] {
      ++runs;
      // Depth goes up before the handler runs and down after it. A run inside another sees depth
      // 2, while two runs one after the other would each see 1, so the run count alone could not
      // tell nesting from repetition.
      deepest = std::max(deepest, ++depth);
      fill();
      --depth;
    };
  }
  // Converted to a string so that the characters are compared, not the two pointers.
  const bool viaActivation = std::string(GetParam().name) == "activation";
  // Activation does its work once, so the activation case must reach the entry below with a dialog
  // not yet activated. The other cases activate first and move to TabSheet4, so that the Sensors
  // page can be entered again.
  if (!viaActivation) {
    dlg->UserActivate();
    dlg->UserPressTab(dlg->TabSheet4);
    // The activation just done has already run the fill, so its counts are dropped. Depth needs no
    // reset, being back at 0 once the handlers have returned.
    runs = deepest = 0;
  }
  GetParam().enterThePage(*dlg);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(deepest, 2);
  EXPECT_EQ(FocusName(), "MemUpdEdit");
}

INSTANTIATE_TEST_SUITE_P(
    Entries, SensorsFillNestingTest,
    ::testing::Values(SensorsEntryCase{"activation", [](setup1::TPagesDlg& d) { d.UserActivate(); }},
                      SensorsEntryCase{"tab_click",
                                       [](setup1::TPagesDlg& d) { d.UserPressTab(d.TabSheet1); }},
                      SensorsEntryCase{"ctrl_tab_from_about",
                                       [](setup1::TPagesDlg& d) { d.UserKey(toolkit::Key::CtrlTab); }}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// Every failed start shows the cause first, then the start-up failure, and ends the process
// before the dialog is ever shown.
struct FailedStartCase {
  const char* name;
  // Spoils one thing in an otherwise good start, by changing the file or scripting an answer.
  std::function<void(ScriptedHost&, MemoryFileAccess&)> arrange;
  ShownBox cause;
};

class FailedStartTest : public DialogTest, public ::testing::WithParamInterface<FailedStartCase> {
 protected:
  // Fills the file with a valid default record, so that the failure seen comes from the case's own
  // change.
  void PrepareFile() {
    const settings::SettingsRecord record = DefaultRecord();
    files.content.assign(record.Bytes().begin(), record.Bytes().end());
  }
};

TEST_P(FailedStartTest, ShowsBothBoxesInOrderAndEndsTheProcess) {
  PrepareFile();
  // The constructor does the whole start-up, reading the file included, so the fault must be in
  // place before it runs. The copy is taken after the fault, because some faults change the bytes
  // themselves.
  GetParam().arrange(host, files);
  const std::vector<std::uint8_t> before = files.content;
  dlg = std::make_unique<setup1::TPagesDlg>(host, storage, system, documents);

  // Comparing whole vectors checks kind, text, order and number of boxes at once.
  EXPECT_EQ(host.boxes, (std::vector<ShownBox>{GetParam().cause, {BoxKind::Error, kStartFailure}}));
  // The scripted EndProcess records the code and returns, so the constructor runs to its end here.
  // The checks below show that it did no further start-up work after asking to end.
  EXPECT_EQ(host.endProcessCodes, std::vector<int>{0});
  EXPECT_EQ(system.memoryStatusCalls, 0);
  EXPECT_FALSE(host.hintHidePause.has_value());
  EXPECT_EQ(dlg->Focused(), nullptr);
  EXPECT_EQ(dlg->MemUpdEdit.Text(), "");
  EXPECT_EQ(host.endEventLoopCalls, 0);
  EXPECT_EQ(files.content, before);
  // Equal content could also come from writing the same bytes back; the count rules that out.
  EXPECT_EQ(files.writes, 0);
}

// The first number is the one stored in the file, the second the one this program expects. Lines
// are parted by a carriage return alone.
const std::string kVersion24Warning =
    "This version of the ZOK Setup program might not be compatible with your ZOK version.\r\r(Your ZOK "
    "version          : 24 )\r(This Setup is for version : 25 )\r\rWould you like to continue?";

INSTANTIATE_TEST_SUITE_P(
    Causes, FailedStartTest,
    ::testing::Values(FailedStartCase{"missing_file",
                                      [](ScriptedHost&, MemoryFileAccess& f) { f.exists = false; },
                                      {BoxKind::Error, "Setup couldn't find the zok.zok file !"}},
                      FailedStartCase{"short_file",
                                      [](ScriptedHost&, MemoryFileAccess& f) { f.content.resize(589); },
                                      {BoxKind::Error, "Read error while reading the zok.zok file !"}},
                      FailedStartCase{"other_version_declined",
                                      [](ScriptedHost& h, MemoryFileAccess& f) {
                                        // The version is the record's first field, four bytes with
                                        // the lowest first, so the file now starts with 24, 0, 0,
                                        // 0.
                                        PutLE32(f.content, 0, 24);
                                        // One answer is enough: the start-up failure box that
                                        // follows finds the script used up and gets OK.
                                        h.boxAnswers = {BoxResult::No};
                                      },
                                      {BoxKind::Warning, kVersion24Warning}},
                      FailedStartCase{"close_fails_after_read",
                                      [](ScriptedHost&, MemoryFileAccess& f) { f.closeFails = true; },
                                      {BoxKind::Error, kCannotClose}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(StartUpTest, AnotherVersionAcceptedStartsAndIsSavedWithItsOwnVersion) {
  // Closing the warning without choosing a button counts as consent, just like Yes; No is the
  // answer that stops the start.
  for (BoxResult answer : {BoxResult::Yes, BoxResult::Closed}) {
    settings::SettingsRecord record = DefaultRecord();
    record.Set(fields::Version, 24);
    host.boxAnswers = {answer};
    Start(record);
    EXPECT_TRUE(host.endProcessCodes.empty());
    EXPECT_EQ(FocusName(), "MemUpdEdit");
    dlg->UserClick(dlg->SaveBtn);
    // The lowest byte of the version still reads 24, so saving does not stamp the file with the
    // program's own 25.
    EXPECT_EQ(files.content[0], 24);
    host.boxes.clear();
  }
}

using QuitTest = DialogTest;

TEST_F(QuitTest, SaveAndQuitWritesExactlyTheEditedRecordAndLeavesTheRestOfTheFile) {
  Start();
  // The expected file is patched by raw byte offset and not through the record's fields, so a
  // field that moved in the layout shows up as a difference.
  std::vector<std::uint8_t> expected = files.content;

  Retype(dlg->MemUpdEdit, "30");
  dlg->UserClick(dlg->MemFreeCheckBox);  // accepts 30, then switches the optimisation off
  PutLE32(expected, 8, 30);
  PutLE32(expected, 12, 0);

  // A shorter log path over the old one: only its characters and one NUL change.
  host.openAnswers = {OpenAnswer{"/tmp/z.log", 1}};
  dlg->UserClick(dlg->LogFileSetBtn);
  const std::string shortPath = "/tmp/z.log";
  std::copy(shortPath.begin(), shortPath.end(), expected.begin() + 303);
  // The path has 10 characters, so the NUL lands at 303 + 10 = 313. From 314 on, the remains of
  // the older path must stay as they were.
  expected[303 + shortPath.size()] = 0;

  dlg->UserPressTab(dlg->TabSheet2);
  Retype(dlg->VirtSndLimitEdit, "1000");
  // The entry is in megabytes but the record holds bytes: 1000 becomes 1048576000.
  PutLE32(expected, 36, 1000u * kMiB);

  dlg->UserPressTab(dlg->TabSheet3);  // accepts 1000
  host.colorAnswers = {0x000000FFu};
  dlg->UserClick(dlg->MedColorPanel);
  PutLE32(expected, 582, 0x000000FF);

  // The typed value is taken by the button's press itself.
  dlg->UserPressTab(dlg->TabSheet1);
  Retype(dlg->CPUUpdEdit, "55");
  dlg->UserClick(dlg->SaveBtn);
  PutLE32(expected, 4, 55);

  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(host.endEventLoopCalls, 1);
  // The whole record goes out in a single write, not one for each edited field.
  EXPECT_EQ(files.writes, 1);
  EXPECT_EQ(files.content, expected);
}

TEST_F(QuitTest, SaveAndQuitWithoutEditsRewritesTheBytesThatWereRead) {
  Start();
  const std::vector<std::uint8_t> before = files.content;
  dlg->UserClick(dlg->SaveBtn);
  EXPECT_EQ(files.writes, 1);
  EXPECT_EQ(files.content, before);
  EXPECT_EQ(host.endEventLoopCalls, 1);
}

TEST_F(QuitTest, DontSaveAndQuitLeavesTheFileUntouched) {
  settings::SettingsRecord record = DefaultRecord();
  // Unusual numbers for settings shown as check boxes, so that any tidying of them that reached
  // the file would change its bytes.
  record.Set(fields::MemFree, 7);
  record.Set(fields::SoundMode, -1);
  Start(record);
  const std::vector<std::uint8_t> before = files.content;

  Retype(dlg->DelayEdit, "600");
  dlg->UserClick(dlg->LogCheckBox);
  dlg->UserPressTab(dlg->TabSheet2);
  dlg->UserClick(dlg->SoundsCheckBox);
  dlg->UserPressTab(dlg->TabSheet3);
  host.colorAnswers = {0x00123456u};
  dlg->UserClick(dlg->BackColorChange);
  // This button leaves without saving. The edits before it cover an entry, check boxes and a
  // color, so each kind of change is shown to stay out of the file.
  dlg->UserClick(dlg->BitBtn1);

  EXPECT_EQ(host.endEventLoopCalls, 1);
  EXPECT_EQ(files.writes, 0);
  EXPECT_EQ(files.content, before);
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(QuitTest, CloseRequestIsRefusedSilently) {
  Start();
  Retype(dlg->CPUUpdEdit, "45");
  // Taken after the typing and held as a separate copy, so the last check compares two moments.
  // The refused request must neither accept the typed 45 into the record nor discard it from the
  // entry.
  const settings::SettingsRecord::Image record = Record().Bytes();
  dlg->UserCloseRequest();
  EXPECT_EQ(host.endEventLoopCalls, 0);
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(FocusName(), "CPUUpdEdit");
  EXPECT_EQ(dlg->CPUUpdEdit.Text(), "45");
  EXPECT_EQ(Record().Bytes(), record);
}

// A machine that cannot tell its memory must not trap the user: each megabyte entry takes what
// the record can hold, and both ways out still end the program.
class UnknownMemoryTest : public DialogTest {
 protected:
  // Runs the same edits for both ways out; the callers then check the number of writes, where the
  // two differ.
  void EditThenQuit(bool save) {
    // Has to be set before the start, when the totals are read.
    system.memoryUnknown = true;
    Start();
    EXPECT_EQ(dlg->TotalPhysMB, 2047u);
    EXPECT_EQ(dlg->TotalPageFileMB, 2047u);

    Retype(dlg->FreePhysEdit, "3000");
    // 3000 is above the limit of 2047, so the first Tab corrects the text and keeps the focus
    // there. The second Tab finds a value in range and moves on.
    dlg->UserKey(toolkit::Key::Tab);
    EXPECT_EQ(FocusName(), "FreePhysEdit");
    EXPECT_EQ(dlg->FreePhysEdit.Text(), "2047");
    dlg->UserKey(toolkit::Key::Tab);
    EXPECT_EQ(FocusName(), "CPUEdit");
    // 2047 MB is 2146435072 bytes, the largest whole number of megabytes below 2^31.
    EXPECT_EQ(Record().Get(fields::FreePhysLimit), 2047 * kMiB);

    dlg->UserPressTab(dlg->TabSheet2);
    // Exactly the limit, so the button's press accepts it without a correction that would hold the
    // user back.
    Retype(dlg->VirtSndLimitEdit, "2047");
    dlg->UserClick(save ? dlg->SaveBtn : dlg->BitBtn1);
    // The record in memory takes the value even when the user leaves without saving; the file does
    // not.
    EXPECT_EQ(Record().Get(fields::VirtSndLimit), 2047 * kMiB);
    EXPECT_EQ(host.endEventLoopCalls, 1);
    EXPECT_TRUE(host.boxes.empty());
  }
};

TEST_F(UnknownMemoryTest, SaveAndQuitEnds) {
  EditThenQuit(true);
  EXPECT_EQ(files.writes, 1);
}

TEST_F(UnknownMemoryTest, DontSaveAndQuitEnds) {
  EditThenQuit(false);
  EXPECT_EQ(files.writes, 0);
}

// A failed save shows its cause, then the save failure, and the program ends all the same.
struct FailedSaveCase {
  const char* name;
  std::function<void(MemoryFileAccess&)> arrange;
  ShownBox cause;
};

class FailedSaveTest : public DialogTest, public ::testing::WithParamInterface<FailedSaveCase> {};

TEST_P(FailedSaveTest, ShowsBothBoxesAndEndsTheLoop) {
  Start();
  // Comes after the start, which opens and closes the same file and would itself fail on either
  // fault.
  GetParam().arrange(files);
  dlg->UserClick(dlg->SaveBtn);
  EXPECT_EQ(host.boxes, (std::vector<ShownBox>{GetParam().cause, {BoxKind::Error, kSaveFailure}}));
  EXPECT_EQ(host.endEventLoopCalls, 1);
  EXPECT_TRUE(host.endProcessCodes.empty());
}

// A missing file is reported here as one that couldn't be opened, where the start says it couldn't
// be found. In the close case the bytes are already written, yet the save still counts as failed.
INSTANTIATE_TEST_SUITE_P(Causes, FailedSaveTest,
                         ::testing::Values(FailedSaveCase{"file_gone",
                                                          [](MemoryFileAccess& f) { f.exists = false; },
                                                          {BoxKind::Error,
                                                           "Setup couldn't open the zok.zok file !"}},
                                           FailedSaveCase{"close_fails_after_write",
                                                          [](MemoryFileAccess& f) { f.closeFails = true; },
                                                          {BoxKind::Error, kCannotClose}}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace setup1_test
