// The real file access while the system calls under it fail, one at a time (on Linux the C
// library's calls, on Windows the kernel's): what the port
// reports, what the dialog shows and what zok-settings says, and what the file holds afterwards.
// Every other fault test injects at the port; these go through the system's own calls.

#include <array>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "FaultyDialogTest.h"
#include "NamedCase.h"
#include "NativeSystemInfo.h"
#include "NativeText.h"
#include "ProgramTexts.h"
#include "SettingsFileImage.h"
#include "cli/SettingsCommands.h"
#include "syscalls/SystemCallFaults.h"

namespace faults_test {
namespace {

using namespace test_support;
using syscall_faults::Call;
using syscall_faults::Kind;
using test_support::PrintTo;
using Bytes = std::vector<std::uint8_t>;

enum class Stage { Load, Save };
enum class Afterwards { Untouched, Saved, FirstHundredSaved };

struct SystemCallCase {
  const char* name;
  Call call;
  Kind kind;
  int nth;  // which of the run's calls of that kind strikes: a load opens and closes once, then a save
  const char* port;  // what the port reports for a load, then a save
  Stage stage;
  std::vector<std::string> events;  // the dialog's boxes and end requests
  Afterwards dialogFile;
  // Of `zok-settings set MemUpdate=45`, which opens and closes once, from its read to its write of
  // the one setting, and puts the setting's bytes back when that write fails; a failure's message
  // names the file.
  int status;
  Afterwards commandFile;
};

std::vector<std::string> StartFailed(const std::string& cause) {
  return {ErrorBox(cause), ErrorBox(kStartFailure), kEndProcess0};
}
std::vector<std::string> SaveFailed(const std::string& cause) {
  return {ErrorBox(cause), ErrorBox(kSaveFailure), kEndEventLoop};
}
const std::vector<std::string> kSaved{kEndEventLoop};
constexpr char kBoth[] = "read 590, closed; wrote 590, closed; ";

Bytes Expected(Afterwards file) {
  Bytes expected = OriginalFileImage();
  const Bytes edited = EditedRecordImage();
  const std::size_t count = file == Afterwards::Saved               ? edited.size()
                            : file == Afterwards::FirstHundredSaved ? 100
                                                                    : 0;
  std::copy_n(edited.begin(), count, expected.begin());
  return expected;
}

const SystemCallCase kCases[] = {
    {"OpenFails", Call::Open, Kind::Fails, 1, "not opened; wrote 590, closed; ", Stage::Load,
     StartFailed(kCannotFind), Afterwards::Untouched, 4, Afterwards::Untouched},
    {"FstatFails", Call::Fstat, Kind::Fails, 1, "not opened; wrote 590, closed; ", Stage::Load,
     StartFailed(kCannotFind), Afterwards::Untouched, 4, Afterwards::Untouched},
    {"ReadFails", Call::Pread, Kind::Fails, 1, "read -1, closed; wrote 590, closed; ", Stage::Load,
     StartFailed(kReadError), Afterwards::Untouched, 4, Afterwards::Untouched},
    {"ReadReturnsZero", Call::Pread, Kind::ReturnsZero, 1, "read 0, closed; wrote 590, closed; ", Stage::Load,
     StartFailed(kReadError), Afterwards::Untouched, 4, Afterwards::Untouched},
    {"ReadReturnsAPart", Call::Pread, Kind::ReturnsPart, 1, "read 100, closed; wrote 590, closed; ",
     Stage::Load, StartFailed(kReadError), Afterwards::Untouched, 4, Afterwards::Untouched},
    {"ReadInterruptedIsRetried", Call::Pread, Kind::Interrupted, 1, kBoth, Stage::Save, kSaved,
     Afterwards::Saved, 0, Afterwards::Saved},
    {"CloseFailsAfterRead", Call::Close, Kind::Fails, 1, "read 590, close failed; wrote 590, closed; ",
     Stage::Load, StartFailed(kCannotClose), Afterwards::Untouched, 4, Afterwards::Saved},
    {"CloseInterruptedAfterRead", Call::Close, Kind::Interrupted, 1,
     "read 590, close failed; wrote 590, closed; ", Stage::Load, StartFailed(kCannotClose),
     Afterwards::Untouched, 4, Afterwards::Saved},
    {"OpenFailsAtSave", Call::Open, Kind::Fails, 2, "read 590, closed; not opened; ", Stage::Save,
     SaveFailed(kCannotOpen), Afterwards::Untouched, 0, Afterwards::Saved},
    {"WriteFails", Call::Pwrite, Kind::Fails, 1, "read 590, closed; wrote -1, closed; ", Stage::Save,
     SaveFailed(kWriteError), Afterwards::Untouched, 4, Afterwards::Untouched},
    {"WriteReturnsZero", Call::Pwrite, Kind::ReturnsZero, 1, "read 590, closed; wrote 0, closed; ",
     Stage::Save, SaveFailed(kWriteError), Afterwards::Untouched, 4, Afterwards::Untouched},
    // The dialog retries nothing: the part written is all that changed. The command line puts back
    // the part of its setting it wrote.
    {"WriteReturnsAPart", Call::Pwrite, Kind::ReturnsPart, 1, "read 590, closed; wrote 100, closed; ",
     Stage::Save, SaveFailed(kWriteError), Afterwards::FirstHundredSaved, 4, Afterwards::Untouched},
    {"WriteInterruptedIsRetried", Call::Pwrite, Kind::Interrupted, 1, kBoth, Stage::Save, kSaved,
     Afterwards::Saved, 0, Afterwards::Saved},
    {"CloseFailsAfterWrite", Call::Close, Kind::Fails, 2, "read 590, closed; wrote 590, close failed; ",
     Stage::Save, SaveFailed(kCannotClose), Afterwards::Saved, 0, Afterwards::Saved},
};

class SystemCallFaultTest : public FaultyDialogTest, public testing::WithParamInterface<SystemCallCase> {
 protected:
  void TearDown() override { syscall_faults::Disarm(); }

  void SetUp() override {
    if (GetParam().kind == Kind::Interrupted && !syscall_faults::kCallsCanBeInterrupted)
      GTEST_SKIP() << "this system's calls are never interrupted";
    WriteFile(settingsPath, OriginalFileImage());
  }

  void Arm() {
    const SystemCallCase& c = GetParam();
    syscall_faults::Arm(c.call, c.kind, c.nth);
  }

  // A load and a save through the port itself, of a settings file of the test's own.
  std::string PortTrace() {
    std::filesystem::create_directory(dir / "port");
    const std::string path = dir / "port/zok.zok";
    WriteFile(path, OriginalFileImage());
    NativeFileAccess port;
    std::array<std::uint8_t, kRecordSize> record{};
    std::string trace;
    Arm();
    for (const bool load : {true, false}) {
      const std::optional<platform::FileHandle> file = port.Open(path, platform::OpenMode::Shared).file;
      if (!file) {
        trace += "not opened; ";
        continue;
      }
      const std::ptrdiff_t count = load ? port.ReadAtStart(*file, record) : port.WriteAtStart(*file, record);
      trace += (load ? "read " : "wrote ") + std::to_string(count);
      trace += port.Close(*file) ? ", closed; " : ", close failed; ";
    }
    syscall_faults::Disarm();
    return trace;
  }

  int RunSet(std::string& err) {
    NativeConsoleText console;
    NativeTextReader texts;
    std::ostringstream out;
    std::ostringstream errors;
    cli::CommandPorts ports{files, system, console, texts, out, errors};
    Arm();
    const int status =
        cli::RunSettingsCommand({"set", "MemUpdate=" + std::to_string(kEditedMemUpdate)}, ports);
    syscall_faults::Disarm();
    err = errors.str();
    return status;
  }
};

TEST_P(SystemCallFaultTest, ThePortReportsIt) {
  EXPECT_EQ(PortTrace(), GetParam().port);
}

TEST_P(SystemCallFaultTest, TheDialogShowsItAndEnds) {
  const SystemCallCase& c = GetParam();
  Arm();
  Create();
  if (c.stage == Stage::Save) {
    ASSERT_TRUE(host.events.empty()) << "start-up should have succeeded";
    ActivateAndEdit();
    PressSave();
  }
  syscall_faults::Disarm();
  EXPECT_EQ(host.events, c.events);
  EXPECT_TRUE(LeavesAWayToEnd());
  ExpectOnlyTheSettingsFileTouchedAndClosed();
  EXPECT_EQ(ReadFile(settingsPath), Expected(c.dialogFile));
}

TEST_P(SystemCallFaultTest, TheCommandLineSaysItAndEnds) {
  const SystemCallCase& c = GetParam();
  std::string err;
  EXPECT_EQ(RunSet(err), c.status);
  if (c.status == 0) {
    EXPECT_EQ(err, "");
  } else {
    EXPECT_NE(err.find(files.ShownPath(settingsPath)), std::string::npos) << err;
  }
  EXPECT_EQ(ReadFile(settingsPath), Expected(c.commandFile));
}

INSTANTIATE_TEST_SUITE_P(Calls, SystemCallFaultTest, testing::ValuesIn(kCases), CaseName());

// The real memory query failing: the dialog stays usable and ends, and check says why.
TEST_F(FaultyDialogTest, AFailingMemoryQueryLeavesTheDialogUsable) {
  WriteFile(settingsPath, OriginalFileImage());
  NativeSystemInfo realSystem;
  syscall_faults::Arm(Call::Sysinfo, Kind::Fails);
  dlg = std::make_unique<setup1::TPagesDlg>(host, storage, realSystem, documents);
  syscall_faults::Disarm();
  EXPECT_EQ(dlg->TotalPhysMB, 2047u);
  ActivateAndEdit();
  dlg->UserClick(dlg->FreePhysEdit);
  dlg->UserKey(toolkit::Key::Tab);
  EXPECT_EQ(dlg->Focused(), &dlg->CPUEdit);
  PressSave();
  EXPECT_EQ(host.events, std::vector<std::string>{kEndEventLoop});
}

TEST_F(FaultyDialogTest, AFailingMemoryQueryIsReportedByCheck) {
  WriteFile(settingsPath, OriginalFileImage());
  NativeSystemInfo realSystem;
  NativeConsoleText console;
  NativeTextReader texts;
  std::ostringstream out;
  std::ostringstream errors;
  cli::CommandPorts ports{files, realSystem, console, texts, out, errors};
  syscall_faults::Arm(Call::Sysinfo, Kind::Fails);
  EXPECT_EQ(cli::RunSettingsCommand({"check"}, ports), 1);
  syscall_faults::Disarm();
  EXPECT_NE(out.str().find("the machine's memory could not be read"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace faults_test
