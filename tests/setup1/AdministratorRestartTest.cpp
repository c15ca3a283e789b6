// The offer to start again as administrator, made before the settings are loaded, and what each
// answer leads to.

#include "DialogHarness.h"
#include "FakeElevation.h"
#include "setup1/AdministratorRestart.h"

namespace setup1_test {
namespace {

using platform::BoxKind;
using platform::BoxResult;

// The start-up as the entry points run it: the offer, then the dialog unless the program started again.
class AdministratorRestartTest : public DialogTest {
 protected:
  // By default a settings file that this user may read but not open for writing: the load's open fails.
  AdministratorRestartTest() { files.exists = false; }

  FakeElevation elevation;
  std::size_t fileSize = settings::kSettingsRecordSize;
  bool restarted = false;

  void StartUp() {
    const settings::SettingsRecord record = DefaultRecord();
    files.content.assign(record.Bytes().begin(), record.Bytes().end());
    files.content.resize(fileSize);
    restarted = setup1::RestartedAsAdministrator(elevation, host, storage.SettingsPath());
    if (!restarted) dlg = std::make_unique<setup1::TPagesDlg>(host, storage, system, documents);
  }
};

const ShownBox kQuestion{BoxKind::AdministratorQuestion, kRestartQuestion};
const std::vector<ShownBox> kFailedStartUp{{BoxKind::Error, kCannotFind}, {BoxKind::Error, kStartFailure}};

TEST_F(AdministratorRestartTest, YesStartsAgainAndEndsWithoutAnotherBox) {
  host.boxAnswers = {BoxResult::Yes};
  StartUp();
  EXPECT_TRUE(restarted);
  EXPECT_EQ(elevation.askedAbout, std::vector<std::string>{MemoryFileAccess::kSettingsPath});
  EXPECT_EQ(elevation.restarts, 1);
  EXPECT_EQ(host.boxes, std::vector<ShownBox>{kQuestion});
  EXPECT_EQ(host.endProcessCodes, std::vector<int>{});
  EXPECT_EQ(files.writes, 0);
}

// Whatever keeps the program from starting again, the start-up fails exactly as it would have
// without the question: the cause, then the start-up failure, then the end with 0.
struct DeclinedCase {
  const char* name;
  BoxResult answer;
  bool restartStarts;
  int restarts;
};

void PrintTo(const DeclinedCase& c, std::ostream* os) {
  *os << c.name;
}

class DeclinedRestartTest : public AdministratorRestartTest,
                            public ::testing::WithParamInterface<DeclinedCase> {};

TEST_P(DeclinedRestartTest, ShowsTheFailedStartUpAfterTheQuestion) {
  host.boxAnswers = {GetParam().answer};
  elevation.restartStarts = GetParam().restartStarts;
  StartUp();
  EXPECT_FALSE(restarted);
  EXPECT_EQ(elevation.restarts, GetParam().restarts);
  std::vector<ShownBox> expected{kQuestion};
  expected.insert(expected.end(), kFailedStartUp.begin(), kFailedStartUp.end());
  EXPECT_EQ(host.boxes, expected);
  EXPECT_EQ(host.endProcessCodes, std::vector<int>{0});
  EXPECT_EQ(files.writes, 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, DeclinedRestartTest,
                         ::testing::Values(DeclinedCase{"No", BoxResult::No, true, 0},
                                           DeclinedCase{"CloseBox", BoxResult::Closed, true, 0},
                                           // the system's prompt cancelled, or no way to ask
                                           DeclinedCase{"YesButNothingStarted", BoxResult::Yes, false, 1}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// Where the rights would not help, or are there already, nothing is asked and the start-up is the
// one without the question.
struct NoQuestionCase {
  const char* name;
  bool administrator;
  bool writingDenied;
  bool opens;
  std::size_t fileSize;
  const char* cause;
};

void PrintTo(const NoQuestionCase& c, std::ostream* os) {
  *os << c.name;
}

class NoQuestionTest : public AdministratorRestartTest,
                       public ::testing::WithParamInterface<NoQuestionCase> {};

TEST_P(NoQuestionTest, NeverAsks) {
  elevation.administrator = GetParam().administrator;
  elevation.writingDenied = GetParam().writingDenied;
  files.exists = GetParam().opens;
  fileSize = GetParam().fileSize;
  StartUp();
  EXPECT_FALSE(restarted);
  EXPECT_EQ(elevation.restarts, 0);
  EXPECT_EQ(host.boxes,
            (std::vector<ShownBox>{{BoxKind::Error, GetParam().cause}, {BoxKind::Error, kStartFailure}}));
  EXPECT_EQ(host.endProcessCodes, std::vector<int>{0});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoQuestionTest,
    ::testing::Values(NoQuestionCase{"AlreadyAdministrator", true, true, false, 590, kCannotFind},
                      // missing, read-only, held by another program: the rights would not help
                      NoQuestionCase{"AnotherFailureOfTheOpen", false, false, false, 590, kCannotFind},
                      NoQuestionCase{"ShortFile", false, false, true, 589, kReadError}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(AdministratorRestartTest, AWritableFileStartsWithoutAQuestion) {
  files.exists = true;
  elevation.writingDenied = false;
  StartUp();
  EXPECT_FALSE(restarted);
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_TRUE(host.endProcessCodes.empty());
  dlg->UserActivate();
  EXPECT_EQ(FocusName(), "MemUpdEdit");
}

}  // namespace
}  // namespace setup1_test
