// Every way the settings file can fail the dialog, from start-up to "Save and Quit": the boxes the
// user sees, how the program ends, and what the file holds afterwards.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FaultyDialogTest.h"
#include "NamedCase.h"
#include "ProgramTexts.h"
#include "SettingsFileImage.h"

namespace faults_test {

using namespace test_support;
namespace {

using test_support::CaseName;
using test_support::PrintTo;
using test_support::ReadFile;
using Bytes = std::vector<std::uint8_t>;
using Transfer = test_support::TestFileAccess::Transfer;

// When the fault strikes: while the dialog is created, or when the user saves after an edit.
enum class Stage { Load, Save };

// What the file holds after the case, compared with what it held just before the stage began.
enum class Afterwards {
  Untouched,          // every byte and the length as before
  Gone,               // no file, and none was made
  Saved,              // bytes 0..589 hold the edited record; later bytes and a longer length stay
  FirstHundredSaved,  // a short write: only its 100 bytes are new
};

struct FaultCase {
  const char* name;
  Stage stage;
  std::function<void(FaultyFileAccess&)> inject;
  // What happens to the file just before the stage: before start-up, or between edit and save.
  std::function<void(const std::string& path)> changeFile;
  std::vector<std::string> events;  // boxes and end requests, in order
  Afterwards file;
};

const auto kNoFault = [](FaultyFileAccess&) {};
const auto kNoChange = [](const std::string&) {};

void Delete(const std::string& path) {
  std::filesystem::remove(path);
}
void MakeReadOnly(const std::string& path) {
  test_support::SetMode(path, 0444);
}
auto CutTo(std::size_t size) {
  return [size](const std::string& path) { std::filesystem::resize_file(path, size); };
}
// The new bytes follow a pattern of their own, so that a save which moves them shows.
auto LengthenTo(std::size_t size) {
  return [size](const std::string& path) {
    Bytes bytes = ReadFile(path);
    const Bytes more = test_support::PatternBytes(size - bytes.size(), 0xE3);
    bytes.insert(bytes.end(), more.begin(), more.end());
    test_support::WriteFile(path, bytes);
  };
}

std::vector<std::string> StartFailed(const std::string& cause) {
  return {ErrorBox(cause), ErrorBox(kStartFailure), kEndProcess0};
}
std::vector<std::string> SaveFailed(const std::string& cause) {
  return {ErrorBox(cause), ErrorBox(kSaveFailure), kEndEventLoop};
}

const FaultCase kCases[] = {
    // Start-up: the dialog is never shown and nothing is written.
    {"OpenFailsAtLoad", Stage::Load, [](auto& f) { f.openFailsOnCall = 1; }, kNoChange,
     StartFailed(kCannotFind), Afterwards::Untouched},
    {"FileMissingAtLoad", Stage::Load, kNoFault, Delete, StartFailed(kCannotFind), Afterwards::Gone},
    {"FileReadOnlyAtLoad", Stage::Load, kNoFault, MakeReadOnly, StartFailed(kCannotFind),
     Afterwards::Untouched},
    {"ReadFails", Stage::Load, [](auto& f) { f.read = Transfer::Fails; }, kNoChange, StartFailed(kReadError),
     Afterwards::Untouched},
    {"FileOf589Bytes", Stage::Load, kNoFault, CutTo(589), StartFailed(kReadError), Afterwards::Untouched},
    {"ShortRead", Stage::Load, [](auto& f) { f.read = Transfer::Short; }, kNoChange, StartFailed(kReadError),
     Afterwards::Untouched},
    {"CloseFailsAfterGoodRead", Stage::Load, [](auto& f) { f.closeFailsOnCall = 1; }, kNoChange,
     StartFailed(kCannotClose), Afterwards::Untouched},
    // The read error is reported; a failing close on that path adds nothing.
    {"ReadAndCloseFail", Stage::Load,
     [](auto& f) {
       f.read = Transfer::Fails;
       f.closeFailsOnCall = 1;
     },
     kNoChange, StartFailed(kReadError), Afterwards::Untouched},

    // "Save and Quit": the program ends whatever the save did.
    {"NoFault", Stage::Save, kNoFault, kNoChange, {kEndEventLoop}, Afterwards::Saved},
    {"OpenFailsAtSave", Stage::Save, [](auto& f) { f.openFailsOnCall = 2; }, kNoChange,
     SaveFailed(kCannotOpen), Afterwards::Untouched},
    {"WriteFails", Stage::Save, [](auto& f) { f.write = Transfer::Fails; }, kNoChange,
     SaveFailed(kWriteError), Afterwards::Untouched},
    // Nothing is retried: the bytes the short write left are all that changed.
    {"ShortWrite", Stage::Save, [](auto& f) { f.write = Transfer::Short; }, kNoChange,
     SaveFailed(kWriteError), Afterwards::FirstHundredSaved},
    {"CloseFailsAfterGoodWrite", Stage::Save, [](auto& f) { f.closeFailsOnCall = 2; }, kNoChange,
     SaveFailed(kCannotClose), Afterwards::Saved},
    {"WriteAndCloseFail", Stage::Save,
     [](auto& f) {
       f.write = Transfer::Fails;
       f.closeFailsOnCall = 2;
     },
     kNoChange, SaveFailed(kWriteError), Afterwards::Untouched},
    {"DeletedBeforeSave", Stage::Save, kNoFault, Delete, SaveFailed(kCannotOpen), Afterwards::Gone},
    {"MadeReadOnlyBeforeSave", Stage::Save, kNoFault, MakeReadOnly, SaveFailed(kCannotOpen),
     Afterwards::Untouched},
    {"ShortenedBeforeSave", Stage::Save, kNoFault, CutTo(100), {kEndEventLoop}, Afterwards::Saved},
    {"LengthenedBeforeSave", Stage::Save, kNoFault, LengthenTo(900), {kEndEventLoop}, Afterwards::Saved},
};

class FaultTableTest : public FaultyDialogTest, public ::testing::WithParamInterface<FaultCase> {
 protected:
  void SetUp() override { test_support::WriteFile(settingsPath, OriginalFileImage()); }

  // What the file must hold, given what it held before the stage.
  static Bytes Expected(Afterwards file, const Bytes& before) {
    const Bytes edited = EditedRecordImage();
    Bytes expected = before;
    switch (file) {
      case Afterwards::Untouched:
      case Afterwards::Gone:
        break;
      case Afterwards::Saved:
        expected.resize(std::max(before.size(), kRecordSize));
        std::copy(edited.begin(), edited.end(), expected.begin());
        break;
      case Afterwards::FirstHundredSaved:
        std::copy_n(edited.begin(), 100, expected.begin());
        break;
    }
    return expected;
  }
};

TEST_P(FaultTableTest, ShowsTheCauseEndsAndLeavesTheMonitorsBytesAlone) {
  const FaultCase& c = GetParam();
  c.inject(files);
  if (c.stage == Stage::Save) {
    Create();
    ASSERT_TRUE(host.events.empty()) << "start-up should have succeeded";
    ActivateAndEdit();
    ASSERT_TRUE(host.events.empty()) << "the edit should have been accepted";
  }
  c.changeFile(settingsPath);
  const std::set<std::string> listingBefore = Listing();
  const Bytes before = SettingsFileExists() ? ReadFile(settingsPath) : Bytes{};

  if (c.stage == Stage::Load) {
    Create();
  } else {
    PressSave();
  }

  EXPECT_EQ(host.events, c.events);
  EXPECT_EQ(Listing(), listingBefore) << "no file may be created or removed";
  ExpectOnlyTheSettingsFileTouchedAndClosed();
  EXPECT_TRUE(LeavesAWayToEnd());
  if (c.file == Afterwards::Gone) {
    EXPECT_FALSE(SettingsFileExists());
  } else {
    ASSERT_TRUE(SettingsFileExists());
    EXPECT_EQ(ReadFile(settingsPath), Expected(c.file, before));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FaultTableTest, ::testing::ValuesIn(kCases), CaseName());

}  // namespace
}  // namespace faults_test
