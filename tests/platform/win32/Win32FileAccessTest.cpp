#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "FileAccessContract.h"
#include "NamedCase.h"
#include "TempDir.h"
#include "platform/win32/Win32FileAccess.h"

namespace file_access_contract {
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, FileAccessContract, platform::Win32FileAccess);
}  // namespace file_access_contract

namespace {

using platform::FileHandle;
using platform::OpenFault;
using platform::OpenMode;
using platform::Win32FileAccess;
using test_support::PatternBytes;
using test_support::ReadFile;
using test_support::TempDir;
using test_support::WriteFile;

class Win32FileAccessTest : public testing::Test {
 protected:
  TempDir dir;
  Win32FileAccess files;
  const std::string path = dir / "zok.zok";

  // The direct Windows calls below take wide strings, while the class under test takes the narrow
  // path.
  std::wstring WidePath() const { return std::filesystem::path(path).wstring(); }
};

TEST_F(Win32FileAccessTest, EitherSeparatorNamesTheFile) {
  WriteFile(path, PatternBytes(10));
  std::string backslashed = path;
  std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
  for (const std::string& name : {path, backslashed}) {
    const std::optional<FileHandle> file = files.Open(name, platform::OpenMode::Shared).file;
    ASSERT_TRUE(file.has_value()) << name;
    EXPECT_TRUE(files.Close(*file));
  }
}

struct AttributeCase {
  const char* name;
  DWORD attributes;
  bool opens;
};
using test_support::PrintTo;

class Win32FileAccessAttributeTest : public Win32FileAccessTest,
                                     public testing::WithParamInterface<AttributeCase> {};

// Wine running as root would open a read-only file for writing: the refusal must be our own.
TEST_P(Win32FileAccessAttributeTest, ReadOnlyAttributeIsRefused) {
  WriteFile(path, PatternBytes(10));
  ASSERT_TRUE(SetFileAttributesW(WidePath().c_str(), GetParam().attributes));
  const std::optional<FileHandle> file = files.Open(path, platform::OpenMode::Shared).file;
  EXPECT_EQ(file.has_value(), GetParam().opens);
  if (file) {
    EXPECT_TRUE(files.Close(*file));
  }
  SetFileAttributesW(WidePath().c_str(), FILE_ATTRIBUTE_NORMAL);  // so that the folder can go
}

// Only the read-only bit decides: hidden alone still opens, and hidden together with read-only
// does not.
INSTANTIATE_TEST_SUITE_P(Attributes, Win32FileAccessAttributeTest,
                         testing::Values(AttributeCase{"Normal", FILE_ATTRIBUTE_NORMAL, true},
                                         AttributeCase{"Archive", FILE_ATTRIBUTE_ARCHIVE, true},
                                         AttributeCase{"Hidden", FILE_ATTRIBUTE_HIDDEN, true},
                                         AttributeCase{"ReadOnly", FILE_ATTRIBUTE_READONLY, false},
                                         AttributeCase{"ReadOnlyAndHidden",
                                                       FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN,
                                                       false}),
                         test_support::CaseName());

// The monitor may hold the file open and write its own bytes meanwhile: both handles work, and
// each leaves the other's bytes alone.
TEST_F(Win32FileAccessTest, AnotherWriterSharesTheFile) {
  WriteFile(path, PatternBytes(700));
  const std::optional<FileHandle> file = files.Open(path, platform::OpenMode::Shared).file;
  ASSERT_TRUE(file.has_value());

  const HANDLE other = CreateFileW(WidePath().c_str(), GENERIC_READ | GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE) << "error " << GetLastError();
  const auto tail = PatternBytes(110, 200);
  OVERLAPPED at590{};
  at590.Offset = 590;
  DWORD written = 0;
  EXPECT_TRUE(WriteFile(other, tail.data(), static_cast<DWORD>(tail.size()), &written, &at590));
  EXPECT_EQ(written, tail.size());

  const auto record = PatternBytes(590, 100);
  EXPECT_EQ(files.WriteAtStart(*file, record), 590);
  EXPECT_TRUE(files.Close(*file));
  EXPECT_TRUE(CloseHandle(other));

  auto expected = record;
  expected.insert(expected.end(), tail.begin(), tail.end());
  EXPECT_EQ(ReadFile(path), expected);
}

// A program that holds the file without sharing writing keeps the writers out, with their reason,
// and lets a reader in.
TEST_F(Win32FileAccessTest, FileHeldWithoutSharingWritingIsLocked) {
  WriteFile(path, PatternBytes(700));
  const HANDLE holder =
      CreateFileW(WidePath().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  for (const OpenMode mode : {OpenMode::Shared, OpenMode::Changing}) {
    const platform::OpenResult opened = files.Open(path, mode);
    EXPECT_FALSE(opened.file.has_value()) << static_cast<int>(mode);
    EXPECT_EQ(opened.fault, OpenFault::Locked) << static_cast<int>(mode);
  }
  const std::optional<FileHandle> reader = files.Open(path, OpenMode::Reading).file;
  ASSERT_TRUE(reader.has_value());
  EXPECT_TRUE(files.Close(*reader));
  CloseHandle(holder);
  EXPECT_EQ(ReadFile(path), PatternBytes(700));
}

// A path the code page cannot hold, given in UTF-16 as a command line gives it, names its file in
// every mode, and is shown the way Windows writes paths.
TEST_F(Win32FileAccessTest, AWidePathNamedOnceOpensItsFile) {
  const std::filesystem::path folder = dir.Path() / L"\u4e2d\u0100";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / L"zok.zok", std::ios::binary) << "ZOK!";
  const std::string named = files.NameWidePath((folder / L"zok.zok").wstring());
  EXPECT_NE(named.find('?'), std::string::npos) << named;
  EXPECT_EQ(files.ShownPath(named).find('/'), std::string::npos) << files.ShownPath(named);
  for (const OpenMode mode : {OpenMode::Shared, OpenMode::Reading, OpenMode::Changing}) {
    const std::optional<FileHandle> file = files.Open(named, mode).file;
    ASSERT_TRUE(file.has_value()) << static_cast<int>(mode);
    std::array<std::uint8_t, 4> start{};
    EXPECT_EQ(files.ReadAtStart(*file, start), 4);
    EXPECT_EQ(std::string(start.begin(), start.end()), "ZOK!");
    EXPECT_TRUE(files.Close(*file));
  }
}

// The command line's modes take files on a disk only: a device opens like a file otherwise.
TEST_F(Win32FileAccessTest, ADeviceIsNotARegularFile) {
  for (const OpenMode mode : {OpenMode::Reading, OpenMode::Changing}) {
    const platform::OpenResult opened = files.Open("//./NUL", mode);
    EXPECT_FALSE(opened.file.has_value()) << static_cast<int>(mode);
    EXPECT_EQ(opened.fault, OpenFault::NotRegular) << static_cast<int>(mode);
  }
}

}  // namespace
