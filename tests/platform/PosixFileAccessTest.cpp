#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <iomanip>

#include "TempDir.h"
#include "platform/posix/PosixFileAccess.h"

namespace {

using platform::FileHandle;
using platform::PosixFileAccess;
using test_support::PatternBytes;
using test_support::ReadFile;
using test_support::TempDir;
using test_support::WriteFile;

class PosixFileAccessTest : public testing::Test {
 protected:
  TempDir dir;
  PosixFileAccess files;
  const std::string path = dir / "zok.zok";
};

TEST_F(PosixFileAccessTest, ExecutablePathIsTheRunningBinary) {
  const std::string reported = files.ExecutablePath();
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.front(), '/');
  EXPECT_EQ(std::filesystem::path(reported), std::filesystem::canonical(PLATFORM_TESTS_BINARY));
}

TEST_F(PosixFileAccessTest, MissingFileIsNotCreated) {
  EXPECT_FALSE(files.Open(path).has_value());
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PosixFileAccessTest, DirectoryIsRefused) {
  std::filesystem::create_directory(path);
  EXPECT_FALSE(files.Open(path).has_value());
}

struct ModeCase {
  mode_t mode;
  bool opens;
};

void PrintTo(const ModeCase& c, std::ostream* out) {
  *out << std::oct << std::setw(4) << std::setfill('0') << c.mode << (c.opens ? " opens" : " refused");
}

class PosixFileAccessModeTest : public PosixFileAccessTest, public testing::WithParamInterface<ModeCase> {};

// Root passes every permission check, so the refusal must come from the mode itself.
TEST_P(PosixFileAccessModeTest, FileWithoutAnyWriteBitIsRefused) {
  WriteFile(path, PatternBytes(10));
  test_support::SetMode(path, GetParam().mode);
  const std::optional<FileHandle> file = files.Open(path);
  EXPECT_EQ(file.has_value(), GetParam().opens);
  if (file) {
    EXPECT_TRUE(files.Close(*file));
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, PosixFileAccessModeTest,
                         testing::Values(ModeCase{0644, true}, ModeCase{0600, true}, ModeCase{0444, false},
                                         ModeCase{0400, false}, ModeCase{0000, false},
                                         ModeCase{0555, false}));

TEST_F(PosixFileAccessTest, OpenNeitherTruncatesNorChangesTheFile) {
  const auto content = PatternBytes(700);
  WriteFile(path, content);
  const std::optional<FileHandle> file = files.Open(path);
  ASSERT_TRUE(file.has_value());
  EXPECT_TRUE(files.Close(*file));
  EXPECT_EQ(ReadFile(path), content);
}

TEST_F(PosixFileAccessTest, ReadsAlwaysStartAtByteZero) {
  const auto content = PatternBytes(700);
  WriteFile(path, content);
  const std::optional<FileHandle> file = files.Open(path);
  ASSERT_TRUE(file.has_value());
  for (int round = 0; round < 2; ++round) {
    std::array<std::uint8_t, 590> buffer{};
    ASSERT_EQ(files.ReadAtStart(*file, buffer), 590);
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.end(), content.begin())) << "round " << round;
  }
  EXPECT_TRUE(files.Close(*file));
}

TEST_F(PosixFileAccessTest, ShortFileReadsWhatIsThere) {
  WriteFile(path, PatternBytes(589));
  const std::optional<FileHandle> file = files.Open(path);
  ASSERT_TRUE(file.has_value());
  std::array<std::uint8_t, 590> buffer{};
  EXPECT_EQ(files.ReadAtStart(*file, buffer), 589);
  EXPECT_TRUE(files.Close(*file));
}

TEST_F(PosixFileAccessTest, WriteReplacesTheStartAndKeepsTheTail) {
  const auto before = PatternBytes(700);
  WriteFile(path, before);
  const auto record = PatternBytes(590, 100);
  const std::optional<FileHandle> file = files.Open(path);
  ASSERT_TRUE(file.has_value());
  ASSERT_EQ(files.WriteAtStart(*file, record), 590);
  ASSERT_EQ(files.WriteAtStart(*file, record), 590);  // a second write lands on the same bytes
  EXPECT_TRUE(files.Close(*file));

  auto expected = record;
  expected.insert(expected.end(), before.begin() + 590, before.end());
  EXPECT_EQ(ReadFile(path), expected);
}

TEST_F(PosixFileAccessTest, FailuresAreReported) {
  const FileHandle invalid{-1};
  std::array<std::uint8_t, 4> buffer{};
  EXPECT_EQ(files.ReadAtStart(invalid, buffer), -1);
  EXPECT_EQ(files.WriteAtStart(invalid, buffer), -1);
  EXPECT_FALSE(files.Close(invalid));
}

}  // namespace
