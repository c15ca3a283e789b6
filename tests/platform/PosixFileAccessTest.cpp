#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <iomanip>
#include <string>

#include "FileAccessContract.h"
#include "NamedCase.h"
#include "TempDir.h"
#include "platform/posix/PosixFileAccess.h"

namespace file_access_contract {
INSTANTIATE_TYPED_TEST_SUITE_P(Posix, FileAccessContract, platform::PosixFileAccess);
}  // namespace file_access_contract

namespace {

using platform::FileHandle;
using platform::OpenFault;
using platform::OpenMode;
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
  WriteFile(path, PatternBytes(10));
  test_support::SetMode(path, GetParam().mode);
  const std::optional<FileHandle> file = files.Open(path, platform::OpenMode::Shared).file;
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

// What the command line's modes refuse without reading or writing: opening a FIFO must not wait for
// a writer, and a link counts as what it leads to. The dialog's mode keeps its own rule.
struct KindCase {
  std::string name;
  std::function<std::string(const TempDir&)> make;  // the path to open
  bool regular;
};
using test_support::PrintTo;

class PosixFileKindTest : public PosixFileAccessTest, public testing::WithParamInterface<KindCase> {};

TEST_P(PosixFileKindTest, CommandModesOpenOnlyARegularFile) {
  const std::string named = GetParam().make(dir);
  for (const OpenMode mode : {OpenMode::Reading, OpenMode::Changing}) {
    const platform::OpenResult opened = files.Open(named, mode);
    EXPECT_EQ(opened.file.has_value(), GetParam().regular) << "mode " << static_cast<int>(mode);
    if (opened.file) {
      EXPECT_TRUE(files.Close(*opened.file));
    } else {
      EXPECT_EQ(opened.fault, OpenFault::NotRegular);
    }
  }
}

std::string Fifo(const TempDir& dir) {
  const std::string fifo = dir / "fifo";
  if (mkfifo(fifo.c_str(), 0644) != 0) ADD_FAILURE() << "no FIFO";
  return fifo;
}

std::string LinkTo(const TempDir& dir, const std::string& target) {
  const std::string link = dir / "link";
  std::filesystem::create_symlink(target, link);
  return link;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PosixFileKindTest,
    testing::Values(KindCase{"Fifo", Fifo, false},
                    KindCase{"LinkToFifo", [](const TempDir& d) { return LinkTo(d, Fifo(d)); }, false},
                    KindCase{"Device", [](const TempDir&) { return std::string("/dev/null"); }, false},
                    KindCase{"LinkToDevice", [](const TempDir& d) { return LinkTo(d, "/dev/zero"); }, false},
                    KindCase{"LinkToFolder", [](const TempDir& d) { return LinkTo(d, d.Path().string()); },
                             false},
                    KindCase{"LinkToFile",
                             [](const TempDir& d) {
                               WriteFile(d / "zok.zok", PatternBytes(600));
                               return LinkTo(d, d / "zok.zok");
                             },
                             true}),
    test_support::CaseName());

TEST_F(PosixFileAccessTest, ClosingNoDescriptorFails) {
  EXPECT_FALSE(files.Close(FileHandle{-1}));
}

}  // namespace
