#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "RunProgram.h"
#include "TempDir.h"
#include "platform/win32/Win32Elevation.h"

namespace {

using test_support::PatternBytes;
using test_support::TempDir;
using test_support::WriteFile;

// Files whose open an administrator's rights would not make succeed: no offer for them. Wine, where
// these tests run, gives every process an administrator's rights and so never denies a user
// access; the file the offer is made for is shown on Linux.
struct NoOfferCase {
  const char* name;
  enum class What { Writable, ReadOnlyAttribute, Locked, Folder, Missing } what;
};

void PrintTo(const NoOfferCase& c, std::ostream* os) {
  *os << c.name;
}

class Win32WritingDeniedTest : public testing::TestWithParam<NoOfferCase> {
 protected:
  TempDir dir;
  const std::string path = dir / "zok.zok";
};

TEST_P(Win32WritingDeniedTest, IsNotDeniedOnlyToThisUser) {
  using What = NoOfferCase::What;
  const What what = GetParam().what;
  if (what == What::Folder) std::filesystem::create_directory(path);
  if (what != What::Folder && what != What::Missing) WriteFile(path, PatternBytes(590));
  if (what == What::ReadOnlyAttribute)
    SetFileAttributesW(std::filesystem::path(path).c_str(), FILE_ATTRIBUTE_READONLY);
  // Held by a program that lets others read it but not write it.
  HANDLE holder = INVALID_HANDLE_VALUE;
  if (what == What::Locked)
    holder = CreateFileW(std::filesystem::path(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);

  EXPECT_FALSE(platform::Win32Elevation().WritingDeniedToThisUser(path));

  if (holder != INVALID_HANDLE_VALUE) CloseHandle(holder);
  if (what == What::ReadOnlyAttribute)
    SetFileAttributesW(std::filesystem::path(path).c_str(), FILE_ATTRIBUTE_NORMAL);
}

INSTANTIATE_TEST_SUITE_P(Files, Win32WritingDeniedTest,
                         testing::Values(NoOfferCase{"Writable", NoOfferCase::What::Writable},
                                         NoOfferCase{"ReadOnlyAttribute",
                                                     NoOfferCase::What::ReadOnlyAttribute},
                                         NoOfferCase{"LockedByAnotherProgram", NoOfferCase::What::Locked},
                                         NoOfferCase{"Folder", NoOfferCase::What::Folder},
                                         NoOfferCase{"Missing", NoOfferCase::What::Missing}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The restarted copy runs on its own; give it a moment to leave its trace.
std::string ContentsSoon(const std::filesystem::path& path) {
  using namespace std::chrono_literals;
  for (auto waited = 0ms; waited < 20s && !std::filesystem::exists(path); waited += 50ms)
    std::this_thread::sleep_for(50ms);
  return Contents(path);
}

// The runas verb as Wine has it: no prompt, since every program has the rights already, but the
// same call a real Windows answers with its consent prompt.
TEST(Win32RestartTest, StartsItsOwnExecutableAgainInTheSameCurrentFolder) {
  TempDir programFolder;
  TempDir working;
  std::wstring self(32768, L'\0');
  self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
  const std::filesystem::path program = programFolder.Path() / L"Setup Probe.exe";
  std::filesystem::copy_file(std::filesystem::path(self).parent_path() / L"platform_win32_restart_probe.exe",
                             program);

  test_support::RunProgram(program, working.Path());
  EXPECT_EQ(Contents(working.Path() / "started"), "yes\n");
  EXPECT_EQ(ContentsSoon(working.Path() / "restarted"),
            working.Path().generic_string() + "|" + program.generic_string() + "\n");
}

}  // namespace
