/*
 * Runs the shared file access contract against the POSIX implementation, then checks what is
 * particular to this platform: the path of the running binary, refusal by permission bits, and
 * closing an invalid descriptor. Each test of the local fixture works on one path inside its own
 * temporary folder, and creates the file itself if it needs one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <iomanip>

#include "FileAccessContract.h"
#include "TempDir.h"
#include "platform/posix/PosixFileAccess.h"

namespace file_access_contract {
INSTANTIATE_TYPED_TEST_SUITE_P(Posix, FileAccessContract, platform::PosixFileAccess);
}  // namespace file_access_contract

namespace {

using platform::FileHandle;
using platform::PosixFileAccess;
using test_support::PatternBytes;
using test_support::TempDir;
using test_support::WriteFile;

class PosixFileAccessTest : public testing::Test {
 protected:
  TempDir dir;
  PosixFileAccess files;
  // Declared after dir because members are initialised in order and the path is built from it.
  const std::string path = dir / "zok.zok";
};

TEST_F(PosixFileAccessTest, ExecutablePathIsTheRunningBinary) {
  const std::string reported = files.ExecutablePath();
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.front(), '/');
  // The canonical path has its symbolic links resolved, so the reported path must be the resolved
  // one too.
  EXPECT_EQ(std::filesystem::path(reported), std::filesystem::canonical(PLATFORM_TESTS_BINARY));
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
  // Written before the mode is set, since a mode such as 0444 could block the write itself.
  WriteFile(path, PatternBytes(10));
  test_support::SetMode(path, GetParam().mode);
  const std::optional<FileHandle> file = files.Open(path);
  EXPECT_EQ(file.has_value(), GetParam().opens);
  if (file) {
    EXPECT_TRUE(files.Close(*file));
  }
}

// One write bit, the owner's, is enough to open. Execute bits don't count: 0555 is refused just
// like 0444.
INSTANTIATE_TEST_SUITE_P(Modes, PosixFileAccessModeTest,
                         testing::Values(ModeCase{0644, true}, ModeCase{0600, true}, ModeCase{0444, false},
                                         ModeCase{0400, false}, ModeCase{0000, false},
                                         ModeCase{0555, false}));

TEST_F(PosixFileAccessTest, ClosingNoDescriptorFails) {
  EXPECT_FALSE(files.Close(FileHandle{-1}));
}

}  // namespace
