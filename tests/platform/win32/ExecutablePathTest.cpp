#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "NamedCase.h"
#include "RunProgram.h"
#include "TempDir.h"
#include "platform/win32/AnsiText.h"
#include "platform/win32/Win32FileAccess.h"

namespace {

struct FolderCase {
  const char* name;
  std::wstring folder;  // inside a fresh temporary folder
  bool inCodePage;      // false: the path is shown with '?' for what the code page cannot hold
};
using test_support::PrintTo;

// The path as the portable code takes it: the ANSI code page, '/' between folders.
std::string PortablePath(const std::filesystem::path& path) {
  std::wstring wide = path.wstring();
  std::replace(wide.begin(), wide.end(), L'\\', L'/');
  return platform::AnsiShownFromWide(wide);
}

// What the probe prints for a path and the start of the zok.zok beside it (nothing: "none").
std::string Printed(const std::string& path, const std::string& beside = "none") {
  return "[" + path + "]\nbeside: " + beside + "\n";
}

// A file built into the same folder as this test program.
std::filesystem::path BesideThisProgram(const wchar_t* name) {
  std::wstring self(32768, L'\0');
  self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
  return std::filesystem::path(self).parent_path() / name;
}

class ExecutablePathTest : public testing::Test {
 protected:
  test_support::TempDir root;

  // Runs a copy of the probe placed at `program`, started from the root folder.
  std::string RunCopy(const std::filesystem::path& program) {
    std::filesystem::create_directories(program.parent_path());
    std::filesystem::copy_file(BesideThisProgram(L"platform_win32_probe.exe"), program);
    return test_support::RunProgram(program, root.Path());
  }
};

class ExecutablePathFolderTest : public ExecutablePathTest, public testing::WithParamInterface<FolderCase> {};

// A copy of the probe reports where it was started from, not where the test runs or was built, and
// the file beside it opens by that path, also in a folder whose name the code page cannot hold.
TEST_P(ExecutablePathFolderTest, ReportsTheFolderOfTheRunningCopyAndOpensTheFileBesideIt) {
  if (!GetParam().inCodePage && GetACP() == CP_UTF8) GTEST_SKIP() << "the code page holds every character";
  const std::filesystem::path program = root.Path() / GetParam().folder / L"Probe.exe";
  const std::string shown = PortablePath(program);
  EXPECT_EQ(shown.find('?') == std::string::npos, GetParam().inCodePage) << shown;
  EXPECT_EQ(RunCopy(program), Printed(shown));

  std::ofstream(program.parent_path() / L"zok.zok", std::ios::binary) << "ZOK!";
  std::ofstream(root.Path() / L"zok.zok", std::ios::binary) << "CWD!";  // where the copy is started
  EXPECT_EQ(test_support::RunProgram(program, root.Path()), Printed(shown, "ZOK!"));
}

INSTANTIATE_TEST_SUITE_P(Folders, ExecutablePathFolderTest,
                         testing::Values(FolderCase{"Plain", L"installed", true},
                                         FolderCase{"WithSpaces", L"Program Files\\ZOK Setup", true},
                                         FolderCase{"OutsideTheCodePage", L"\u4e2d\u0100", false},
                                         FolderCase{"PartlyInTheCodePage", L"zok \u0100\\setup", false}),
                         test_support::CaseName());

// A shown path names no file of its own: outside the program's folder, '?' stays a character that
// no file name holds, however similar the names.
TEST_F(ExecutablePathTest, AShownPathOutsideTheProgramsFolderOpensNothing) {
  const std::filesystem::path folder = root.Path() / L"\u0100";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / L"zok.zok", std::ios::binary) << "ZOK!";
  platform::Win32FileAccess files;
  EXPECT_FALSE(files.Open(PortablePath(folder / L"zok.zok"), platform::OpenMode::Shared).file.has_value());
}

// Windows starts no program whose path is MAX_PATH characters or more; the longest that starts
// is reported whole. Its settings file would be out of reach, which the storage decides.
TEST_F(ExecutablePathTest, TheLongestPathIsReportedWhole) {
  const std::wstring name = L"Probe.exe";
  const std::size_t rootLength = root.Path().wstring().size();
  ASSERT_LT(rootLength + 2 + name.size(), std::size_t{MAX_PATH - 1});
  // One folder fills the path up to MAX_PATH - 1 characters.
  const std::wstring filler(MAX_PATH - 1 - rootLength - 2 - name.size(), L'x');
  const std::filesystem::path program = root.Path() / filler / name;
  ASSERT_EQ(program.wstring().size(), std::size_t{MAX_PATH - 1});
  EXPECT_EQ(RunCopy(program), Printed(PortablePath(program)));
}

}  // namespace
