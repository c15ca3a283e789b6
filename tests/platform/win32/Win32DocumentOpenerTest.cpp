#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "TempDir.h"
#include "platform/win32/Win32DocumentOpener.h"

namespace {

using namespace std::chrono_literals;

// Works in a fresh folder as the current directory, and returns to the previous one afterwards.
class Win32DocumentOpenerTest : public testing::Test {
 protected:
  test_support::TempDir dir;
  const std::filesystem::path previous = std::filesystem::current_path();

  void SetUp() override { std::filesystem::current_path(dir.Path()); }
  void TearDown() override { std::filesystem::current_path(previous); }
};

// The opened program runs on its own; give it a moment to leave its trace.
bool AppearsSoon(const std::filesystem::path& path) {
  for (auto waited = 0ms; waited < 20s; waited += 50ms) {
    std::error_code ignored;
    if (std::filesystem::file_size(path, ignored) > 0 && !ignored) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

// A batch file's program is the command interpreter, which leaves a file behind to show it ran.
TEST_F(Win32DocumentOpenerTest, OpensTheDocumentInTheCurrentDirectoryWithItsProgram) {
  test_support::WriteFile(dir / "open me.cmd",
                          {'@', 'e', 'c', 'h', 'o', ' ', 'x', '>', 't', 'r', 'a', 'c', 'e', '\r', '\n'});
  platform::Win32DocumentOpener().OpenDocument("open me.cmd");
  EXPECT_TRUE(AppearsSoon(dir.Path() / "trace"));
}

TEST_F(Win32DocumentOpenerTest, MissingDocumentIsIgnored) {
  const auto start = std::chrono::steady_clock::now();
  platform::Win32DocumentOpener().OpenDocument("zok.url");
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

}  // namespace
