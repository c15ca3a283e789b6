#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "TempDir.h"
#include "platform/posix/PosixCommandLauncher.h"

namespace {

using namespace std::chrono_literals;
using test_support::TempDir;

// The launched program runs on its own; give it a moment to leave its trace.
bool AppearsSoon(const std::string& path) {
  for (auto waited = 0ms; waited < 10s; waited += 20ms) {
    if (std::filesystem::exists(path) && std::filesystem::file_size(path) > 0) return true;
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

std::string Content(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// No child of ours is left, running or as a zombie.
bool NoChildLeft() {
  return waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

class PosixCommandLauncherTest : public testing::Test {
 protected:
  TempDir dir;
  platform::PosixCommandLauncher launcher;
};

TEST_F(PosixCommandLauncherTest, ArgumentsReachTheProgramUntouchedByAnyShell) {
  const std::string out = dir / "out";
  // The program is a shell only to write its argument somewhere; $1 must arrive literally.
  launcher.Launch("sh", {"-c", "printf %s \"$1\" > \"$2\"", "sh", "a  b $HOME;*", out});
  ASSERT_TRUE(AppearsSoon(out));
  EXPECT_EQ(Content(out), "a  b $HOME;*");
  EXPECT_TRUE(NoChildLeft());
}

TEST_F(PosixCommandLauncherTest, StandardStreamsAreDiscarded) {
  const std::string out = dir / "out";
  // Through a pipe: a redirection would be applied to the shell itself while readlink runs.
  launcher.Launch("sh",
                  {"-c", "readlink /proc/$$/fd/0 /proc/$$/fd/1 /proc/$$/fd/2 | cat > \"$1\"", "sh", out});
  ASSERT_TRUE(AppearsSoon(out));
  EXPECT_EQ(Content(out), "/dev/null\n/dev/null\n/dev/null\n");
}

TEST_F(PosixCommandLauncherTest, DoesNotWaitForTheProgram) {
  const auto start = std::chrono::steady_clock::now();
  launcher.Launch("sleep", {"5"});
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  EXPECT_TRUE(NoChildLeft());
}

TEST_F(PosixCommandLauncherTest, UnknownProgramIsIgnored) {
  launcher.Launch("zok-no-such-program", {"zok.url"});
  launcher.Launch("", {});
  EXPECT_TRUE(NoChildLeft());
}

}  // namespace
