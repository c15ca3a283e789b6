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

#include "BackgroundCall.h"
#include "TempDir.h"
#include "platform/FileAccess.h"

namespace file_access_contract {

using platform::FileHandle;
using platform::OpenFault;
using platform::OpenMode;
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
  FileHandle Opened(OpenMode mode = OpenMode::Shared) {
    const std::optional<FileHandle> file = files.Open(path, mode).file;
    if (!file) ADD_FAILURE() << "cannot open " << path << " in mode " << static_cast<int>(mode);
    return file.value_or(FileHandle{});
  }

  // The fault each mode reports, or nothing where it opens (and then closes again).
  std::array<std::optional<OpenFault>, 3> FaultsOfEveryMode() {
    std::array<std::optional<OpenFault>, 3> faults;
    const OpenMode modes[] = {OpenMode::Shared, OpenMode::Reading, OpenMode::Changing};
    for (std::size_t i = 0; i < faults.size(); ++i) {
      const platform::OpenResult opened = files.Open(path, modes[i]);
      if (opened.file) {
        EXPECT_TRUE(files.Close(*opened.file));
      } else {
        faults[i] = opened.fault;
      }
    }
    return faults;
  }
};

using Faults = std::array<std::optional<OpenFault>, 3>;  // Shared, Reading, Changing

TYPED_TEST_SUITE_P(FileAccessContract);

TYPED_TEST_P(FileAccessContract, MissingFileIsNotCreated) {
  EXPECT_EQ(this->FaultsOfEveryMode(), (Faults{OpenFault::Missing, OpenFault::Missing, OpenFault::Missing}));
  EXPECT_FALSE(std::filesystem::exists(this->path));
}

TYPED_TEST_P(FileAccessContract, DirectoryIsRefused) {
  std::filesystem::create_directory(this->path);
  const Faults faults = this->FaultsOfEveryMode();
  EXPECT_TRUE(faults[0].has_value());
  EXPECT_EQ(faults[1], OpenFault::NotRegular);
  EXPECT_EQ(faults[2], OpenFault::NotRegular);
}

// Root and Wine as root could write it: only reading may open it all the same.
TYPED_TEST_P(FileAccessContract, ReadOnlyFileOpensForReadingAlone) {
  WriteFile(this->path, PatternBytes(700));
  test_support::SetMode(this->path, 0444);
  EXPECT_EQ(this->FaultsOfEveryMode(), (Faults{OpenFault::ReadOnly, std::nullopt, OpenFault::ReadOnly}));
  const FileHandle file = this->Opened(OpenMode::Reading);
  std::array<std::uint8_t, 590> buffer{};
  EXPECT_EQ(this->files.ReadAtStart(file, buffer), 590);
  EXPECT_EQ(this->files.WriteAtStart(file, buffer), -1) << "a file opened for reading took a write";
  EXPECT_TRUE(this->files.Close(file));
  test_support::SetMode(this->path, 0644);  // so that the folder can go on every system
  EXPECT_EQ(ReadFile(this->path), PatternBytes(700));
}

// A write at an offset lands there and nowhere else, also past the end of a short file.
TYPED_TEST_P(FileAccessContract, WriteAtAnOffsetTouchesOnlyItsBytes) {
  WriteFile(this->path, PatternBytes(600));
  const auto field = PatternBytes(4, 50);
  const FileHandle file = this->Opened(OpenMode::Changing);
  ASSERT_EQ(this->files.WriteAt(file, 299, field), 4);
  ASSERT_EQ(this->files.WriteAt(file, 598, field), 4);
  EXPECT_TRUE(this->files.Close(file));

  auto expected = PatternBytes(600);
  std::copy(field.begin(), field.end(), expected.begin() + 299);
  expected.resize(598);
  expected.insert(expected.end(), field.begin(), field.end());
  EXPECT_EQ(ReadFile(this->path), expected);
}

// A second changer waits until the first closes; readers and the dialog's mode never wait, and
// read and write the record meanwhile.
TYPED_TEST_P(FileAccessContract, ChangingWaitsForTheChangerBeforeIt) {
  WriteFile(this->path, PatternBytes(700));
  const FileHandle first = this->Opened(OpenMode::Changing);
  std::optional<FileHandle> second;
  {
    test_support::BackgroundCall call(
        [&] { second = this->files.Open(this->path, OpenMode::Changing).file; });
    EXPECT_FALSE(call.EndsWithin(300)) << "the second changer did not wait";

    std::array<std::uint8_t, 590> buffer{};
    const FileHandle reader = this->Opened(OpenMode::Reading);
    EXPECT_EQ(this->files.ReadAtStart(reader, buffer), 590);
    EXPECT_TRUE(this->files.Close(reader));
    const FileHandle dialog = this->Opened(OpenMode::Shared);
    EXPECT_EQ(this->files.WriteAtStart(dialog, PatternBytes(590, 9)), 590);
    EXPECT_TRUE(this->files.Close(dialog));

    EXPECT_TRUE(this->files.Close(first));
    EXPECT_TRUE(call.EndsWithin(10000)) << "the second changer still waits after the first closed";
  }
  ASSERT_TRUE(second.has_value());
  EXPECT_TRUE(this->files.Close(*second));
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
                            ReadOnlyFileOpensForReadingAlone, WriteAtAnOffsetTouchesOnlyItsBytes,
                            ChangingWaitsForTheChangerBeforeIt, OpenNeitherTruncatesNorChangesTheFile,
                            TransfersAlwaysStartAtByteZero, ShortFileReadsWhatIsThere,
                            TransfersWithoutAnOpenFileFail, ClosingTwiceFails);

}  // namespace file_access_contract
