#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>

#include "FileAccessContract.h"
#include "NamedCase.h"
#include "TempDir.h"
#include "platform/win32/Win32FileAccess.h"

namespace file_access_contract {
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, FileAccessContract, platform::Win32FileAccess);
}  // namespace file_access_contract

namespace {

using platform::FileHandle;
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

// A program that holds the file without sharing writing leaves it out of reach, like a missing one.
TEST_F(Win32FileAccessTest, FileHeldWithoutSharingIsRefused) {
  WriteFile(path, PatternBytes(700));
  const HANDLE holder =
      CreateFileW(WidePath().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(files.Open(path, platform::OpenMode::Shared).file.has_value());
  CloseHandle(holder);
  EXPECT_EQ(ReadFile(path), PatternBytes(700));
}

}  // namespace
