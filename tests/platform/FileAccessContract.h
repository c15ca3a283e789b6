#pragma once

// What every implementation of the file-access port promises, written once and instantiated for
// each system's implementation by its own test file. Each keeps beside it the cases only its
// system has (permission bits, attributes, sharing).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "TempDir.h"
#include "platform/FileAccess.h"

namespace file_access_contract {

using platform::FileHandle;
using test_support::PatternBytes;
using test_support::ReadFile;
using test_support::WriteFile;

template <class Implementation>
class FileAccessContract : public testing::Test {
 protected:
  test_support::TempDir dir;
  Implementation files;
  const std::string path = dir / "zok.zok";

  // Opens the file, which must open.
  FileHandle Opened() {
    const std::optional<FileHandle> file = files.Open(path);
    if (!file) ADD_FAILURE() << "cannot open " << path;
    return file.value_or(FileHandle{});
  }
};

TYPED_TEST_SUITE_P(FileAccessContract);

TYPED_TEST_P(FileAccessContract, MissingFileIsNotCreated) {
  EXPECT_FALSE(this->files.Open(this->path).has_value());
  EXPECT_FALSE(std::filesystem::exists(this->path));
}

TYPED_TEST_P(FileAccessContract, DirectoryIsRefused) {
  std::filesystem::create_directory(this->path);
  EXPECT_FALSE(this->files.Open(this->path).has_value());
}

TYPED_TEST_P(FileAccessContract, OpenNeitherTruncatesNorChangesTheFile) {
  const auto content = PatternBytes(700);
  WriteFile(this->path, content);
  EXPECT_TRUE(this->files.Close(this->Opened()));
  EXPECT_EQ(ReadFile(this->path), content);
}

// Each transfer starts at byte 0, whatever the one before it moved; writing leaves the tail as it was.
TYPED_TEST_P(FileAccessContract, TransfersAlwaysStartAtByteZero) {
  const auto content = PatternBytes(700);
  WriteFile(this->path, content);
  const auto record = PatternBytes(590, 100);
  const FileHandle file = this->Opened();
  std::array<std::uint8_t, 590> buffer{};
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(this->files.ReadAtStart(file, buffer), 590);
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.end(), content.begin())) << "read " << round;
  }
  ASSERT_EQ(this->files.WriteAtStart(file, record), 590);
  ASSERT_EQ(this->files.WriteAtStart(file, record), 590);  // a second write lands on the same bytes
  ASSERT_EQ(this->files.ReadAtStart(file, buffer), 590);
  EXPECT_TRUE(std::equal(buffer.begin(), buffer.end(), record.begin()));
  EXPECT_TRUE(this->files.Close(file));

  auto expected = record;
  expected.insert(expected.end(), content.begin() + 590, content.end());
  EXPECT_EQ(ReadFile(this->path), expected);
}

TYPED_TEST_P(FileAccessContract, ShortFileReadsWhatIsThere) {
  for (const std::size_t size : {std::size_t{0}, std::size_t{589}}) {
    WriteFile(this->path, PatternBytes(size));
    const FileHandle file = this->Opened();
    std::array<std::uint8_t, 590> buffer{};
    EXPECT_EQ(this->files.ReadAtStart(file, buffer), static_cast<std::ptrdiff_t>(size)) << size << " bytes";
    EXPECT_TRUE(this->files.Close(file));
  }
}

// -1 is no open file on either system (it is INVALID_HANDLE_VALUE on Windows).
TYPED_TEST_P(FileAccessContract, TransfersWithoutAnOpenFileFail) {
  const FileHandle invalid{-1};
  std::array<std::uint8_t, 4> buffer{};
  EXPECT_EQ(this->files.ReadAtStart(invalid, buffer), -1);
  EXPECT_EQ(this->files.WriteAtStart(invalid, buffer), -1);
}

TYPED_TEST_P(FileAccessContract, ClosingTwiceFails) {
  WriteFile(this->path, PatternBytes(10));
  const FileHandle file = this->Opened();
  EXPECT_TRUE(this->files.Close(file));
  EXPECT_FALSE(this->files.Close(file));
}

REGISTER_TYPED_TEST_SUITE_P(FileAccessContract, MissingFileIsNotCreated, DirectoryIsRefused,
                            OpenNeitherTruncatesNorChangesTheFile, TransfersAlwaysStartAtByteZero,
                            ShortFileReadsWhatIsThere, TransfersWithoutAnOpenFileFail, ClosingTwiceFails);

}  // namespace file_access_contract
