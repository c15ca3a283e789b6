#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempDir.h"
#include "platform/posix/PolkitElevation.h"

namespace {

using test_support::PatternBytes;
using test_support::SetMode;
using test_support::TempDir;
using test_support::WriteFile;

// An account without rights of its own, for a root that runs the tests.
constexpr uid_t kNobody = 65534;

// Which open failures the offer is made for. Each file belongs to the user who asks, with a mode
// that denies that user what the case needs; root asks as an ordinary user, whom it would not deny.
class WritingDeniedTest : public testing::Test {
 protected:
  TempDir dir;
  const std::string path = dir / "zok.zok";
  platform::PolkitElevation elevation{"/opt/zok/setup"};

  void SetUp() override { GiveToTheUser(dir.Path().string()); }

  void GiveToTheUser(const std::string& name) {
    if (geteuid() == 0) {
      ASSERT_EQ(chown(name.c_str(), kNobody, kNobody), 0);
    }
  }

  // The answer as an ordinary user gets it.
  bool DeniedAsUser() {
    if (geteuid() != 0) return elevation.WritingDeniedToThisUser(path);
    const pid_t child = fork();
    if (child == 0) {
      const bool asNobody = setgid(kNobody) == 0 && setuid(kNobody) == 0;
      _exit(asNobody ? (elevation.WritingDeniedToThisUser(path) ? 1 : 0) : 2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not ask as an ordinary user";
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
  }
};

struct DeniedCase {
  const char* name;
  enum class What { File, Folder, Nothing } what;
  mode_t mode;
  bool denied;
};

void PrintTo(const DeniedCase& c, std::ostream* os) {
  *os << c.name;
}

class WritingDeniedCaseTest : public WritingDeniedTest, public testing::WithParamInterface<DeniedCase> {};

TEST_P(WritingDeniedCaseTest, AnswersForTheFileAsItIs) {
  const DeniedCase& c = GetParam();
  if (c.what != DeniedCase::What::Nothing) {
    if (c.what == DeniedCase::What::File) {
      WriteFile(path, PatternBytes(590));
    } else {
      std::filesystem::create_directory(path);
    }
    GiveToTheUser(path);
    SetMode(path, c.mode);
  }
  EXPECT_EQ(DeniedAsUser(), GetParam().denied);
}

INSTANTIATE_TEST_SUITE_P(
    Files, WritingDeniedCaseTest,
    testing::Values(
        // The owner may only read, others may write: denied to this user, yet not a read-only file.
        DeniedCase{"OthersMayWrite", DeniedCase::What::File, 0464, true},
        DeniedCase{"Writable", DeniedCase::What::File, 0644, false},
        DeniedCase{"Missing", DeniedCase::What::Nothing, 0, false},
        // No one may write it: root's rights would not help, the load refuses it for root too.
        DeniedCase{"ReadOnly", DeniedCase::What::File, 0444, false},
        DeniedCase{"NotReadableEither", DeniedCase::What::File, 0064, false},
        DeniedCase{"AFolder", DeniedCase::What::Folder, 0575, false}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// The package's settings file as an ordinary user meets it: root's, readable by all.
TEST_F(WritingDeniedTest, RootsFileIsDeniedToAnOrdinaryUser) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make a file of root's";
  WriteFile(path, PatternBytes(590));
  SetMode(path, 0644);
  EXPECT_TRUE(DeniedAsUser());
  EXPECT_FALSE(elevation.WritingDeniedToThisUser(path)) << "root itself may write it";
}

// A pkexec of our own, first on PATH for the length of a test, that writes down how and where it
// was started and ends with the status it is given.
class RestartTest : public testing::Test {
 protected:
  TempDir bin;
  TempDir working;
  const std::string trace = bin / "trace";
  const std::string savedPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  const std::filesystem::path savedDirectory = std::filesystem::current_path();
  platform::PolkitElevation elevation{"/opt/zok/setup"};

  void SetUp() override {
    setenv("PATH", bin.Path().c_str(), 1);
    std::filesystem::current_path(working.Path());
  }
  void TearDown() override {
    std::filesystem::current_path(savedDirectory);
    setenv("PATH", savedPath.c_str(), 1);
  }

  void InstallPkexec(int status) {
    std::ofstream(bin / "pkexec") << "#!/bin/sh\nprintf '%s|%s' \"$PWD\" \"$*\" > '" << trace << "'\nexit "
                                  << status << "\n";
    SetMode(bin / "pkexec", 0755);
  }
  std::string Trace() {
    std::ifstream in(trace);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(RestartTest, StartsItsOwnPathThroughPkexecInTheSameFolder) {
  InstallPkexec(0);
  EXPECT_TRUE(elevation.RestartAsAdministrator());
  EXPECT_EQ(Trace(), working.Path().string() + "|--keep-cwd /opt/zok/setup");
}

// 126: the authentication dialog was dismissed; 127: not authorised, or no agent to ask.
TEST_F(RestartTest, PkexecsOwnFailuresStartNothing) {
  for (int status : {126, 127}) {
    InstallPkexec(status);
    EXPECT_FALSE(elevation.RestartAsAdministrator()) << status;
  }
}

TEST_F(RestartTest, WithoutPkexecNothingStarts) {
  EXPECT_FALSE(elevation.RestartAsAdministrator());
}

}  // namespace
