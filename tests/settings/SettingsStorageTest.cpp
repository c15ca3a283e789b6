/*
 * Drives the loading and saving of the 590-byte settings record against real files in a temporary
 * directory. A test plants a file, queues the answer a warning will need, calls the storage, then
 * compares the result, the boxes shown, the number of closes and the bytes on disk. The file
 * access double also injects short transfers and failing closes, which real files do not give on
 * demand. Save tests mostly start with a load, because saving writes whatever the record holds at
 * that moment.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iomanip>
#include <optional>

#include "ScriptedBoxes.h"
#include "TempDir.h"
#include "TestFileAccess.h"
#include "settings/SettingsStorage.h"

namespace {

using platform::BoxKind;
using platform::BoxResult;
using settings::SettingsStorage;
using settings::StorageResult;
using test_support::PatternBytes;
using test_support::ReadFile;
using test_support::ScriptedBoxes;
using test_support::ShownBox;
using test_support::TempDir;
using test_support::TestFileAccess;
using test_support::WriteFile;
namespace fields = settings::fields;

// Loading shows this one box for every failure to open: no file, no write permission, a directory
// in its place, or a path that is too long.
const ShownBox kCannotFind{BoxKind::Error, "Setup couldn't find the zok.zok file !"};
const ShownBox kReadError{BoxKind::Error, "Read error while reading the zok.zok file !"};
// The counterpart of kCannotFind when saving cannot open the file.
const ShownBox kCannotOpen{BoxKind::Error, "Setup couldn't open the zok.zok file !"};
const ShownBox kWriteError{BoxKind::Error, "ZOK Setup is unable to write the zok.zok file !"};

// The version is passed as text, so the expected decimal form, sign included, is spelled out by
// the test and not computed.
ShownBox VersionWarning(const std::string& version) {
  return {BoxKind::Warning,
          "This version of the ZOK Setup program might not be compatible with your ZOK version.\r\r"
          "(Your ZOK version          : " +
              version + " )\r(This Setup is for version : 25 )\r\rWould you like to continue?"};
}

// File content of the given length whose first four bytes hold the version, little-endian.
std::vector<std::uint8_t> FileBytes(std::size_t size, std::int32_t version) {
  std::vector<std::uint8_t> bytes = PatternBytes(size);
  // Version 24 becomes the bytes 18 00 00 00 and -1 becomes FF FF FF FF. The cast to unsigned
  // keeps sign bits out of the shift, and the size check lets a file of 0 bytes go without a
  // version.
  for (std::size_t i = 0; i < 4 && i < size; ++i)
    bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(version) >> (8 * i));
  return bytes;
}

// Members are built in declaration order: path and files need dir, and storage needs files and
// boxes. Tests change files and boxes after construction, and the storage sees those changes.
class SettingsStorageTest : public testing::Test {
 protected:
  TempDir dir;
  const std::string path = dir / "zok.zok";
  // This is the path of the pretended executable; the storage looks for zok.zok in its directory,
  // which is where path points.
  TestFileAccess files{dir / "setup"};
  ScriptedBoxes boxes;
  SettingsStorage storage{files, boxes};

  std::vector<std::uint8_t> RecordBytes() const {
    return {storage.Record().Bytes().begin(), storage.Record().Bytes().end()};
  }
};

TEST_F(SettingsStorageTest, PathIsBesideTheExecutable) {
  EXPECT_EQ(storage.SettingsPath(), path);
}

// ---- Loading: what the file holds decides the result and the boxes.

struct LoadCase {
  const char* name;
  std::size_t size;
  std::int32_t version;
  // With nullopt no answer is queued, as the case expects no question.
  std::optional<BoxResult> answer;  // to the version warning
  bool loads;
  std::vector<ShownBox> boxes;
};

// GoogleTest finds this overload by argument type and prints the case name in failures instead of
// a dump of the struct's bytes.
void PrintTo(const LoadCase& c, std::ostream* out) {
  *out << c.name;
}

class LoadTest : public SettingsStorageTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(LoadTest, ResultAndMessages) {
  const LoadCase& c = GetParam();
  WriteFile(path, FileBytes(c.size, c.version));
  if (c.answer) boxes.answers.push_back(*c.answer);

  EXPECT_EQ(storage.LoadSettings() == StorageResult::Done, c.loads);
  EXPECT_EQ(boxes.shown, c.boxes);
  // The file is closed exactly once whether the read succeeds, falls short or the user declines.
  EXPECT_EQ(files.closeCalls, 1);
  if (c.loads) {
    const auto file = FileBytes(c.size, c.version);
    // Bytes past 590 are ignored: for Longer700 the record equals the first 590 bytes of the file.
    // The slice is in range because a case that loads has at least 590.
    EXPECT_EQ(RecordBytes(), std::vector<std::uint8_t>(file.begin(), file.begin() + 590));
  }
}

// The boundary is 589 against 590 bytes. Any version other than 25 asks, newer ones too, and
// closing the box counts as consent; No alone refuses. A file that is too short gets the read
// error and no version question.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadTest,
    testing::Values(LoadCase{"Exactly590", 590, 25, std::nullopt, true, {}},
                    LoadCase{"Longer700", 700, 25, std::nullopt, true, {}},
                    LoadCase{"Empty", 0, 25, std::nullopt, false, {kReadError}},
                    LoadCase{"OneShort589", 589, 25, std::nullopt, false, {kReadError}},
                    LoadCase{"Version24Yes", 590, 24, BoxResult::Yes, true, {VersionWarning("24")}},
                    LoadCase{"Version24No", 590, 24, BoxResult::No, false, {VersionWarning("24")}},
                    LoadCase{"Version24Closed", 590, 24, BoxResult::Closed, true, {VersionWarning("24")}},
                    LoadCase{"Version26No", 590, 26, BoxResult::No, false, {VersionWarning("26")}},
                    LoadCase{"VersionMinus1Yes", 590, -1, BoxResult::Yes, true, {VersionWarning("-1")}},
                    LoadCase{"VersionMinus1No", 590, -1, BoxResult::No, false, {VersionWarning("-1")}},
                    LoadCase{"VersionLowestClosed",
                             590,
                             INT32_MIN,
                             BoxResult::Closed,
                             true,
                             {VersionWarning("-2147483648")}}));

TEST_F(SettingsStorageTest, WarningForVersion24HasSixLines) {
  WriteFile(path, FileBytes(590, 24));
  boxes.answers.push_back(BoxResult::Yes);
  ASSERT_EQ(storage.LoadSettings(), StorageResult::Done);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].kind, BoxKind::Warning);
  // The text is written out in full here, so a slip in the VersionWarning helper cannot hide
  // itself.
  EXPECT_EQ(boxes.shown[0].text,
            "This version of the ZOK Setup program might not be compatible with your ZOK version.\r"
            "\r"
            "(Your ZOK version          : 24 )\r"
            "(This Setup is for version : 25 )\r"
            "\r"
            "Would you like to continue?");
}

// Zeros are not taken for an empty file: the length is right, so version 0 is compared with 25 and
// asked about.
TEST_F(SettingsStorageTest, AllZeroFileGetsTheWarning) {
  WriteFile(path, std::vector<std::uint8_t>(590, 0));
  boxes.answers.push_back(BoxResult::No);
  EXPECT_EQ(storage.LoadSettings(), StorageResult::Failed);
  EXPECT_EQ(boxes.shown, std::vector{VersionWarning("0")});
}

TEST_F(SettingsStorageTest, FileInTheCurrentDirectoryIsNotUsed) {
  TempDir elsewhere;
  WriteFile(elsewhere / "zok.zok", FileBytes(590, 25));
  const auto saved = std::filesystem::current_path();
  std::filesystem::current_path(elsewhere.Path());
  const bool loaded = storage.LoadSettings() == StorageResult::Done;
  // Restored before the checks, since the current directory belongs to the whole process and later
  // tests share it.
  std::filesystem::current_path(saved);

  EXPECT_FALSE(loaded);
  EXPECT_EQ(boxes.shown, std::vector{kCannotFind});
}

struct FileMode {
  mode_t bits;
};

void PrintTo(const FileMode& mode, std::ostream* out) {
  *out << std::oct << std::setw(4) << std::setfill('0') << mode.bits;
}

class UnwritableFileTest : public SettingsStorageTest, public testing::WithParamInterface<FileMode> {};

// Readable, but not writable by anyone: refused like a missing file, and left as it was.
TEST_P(UnwritableFileTest, CannotBeLoaded) {
  const auto content = FileBytes(590, 25);
  WriteFile(path, content);
  test_support::SetMode(path, GetParam().bits);
  EXPECT_EQ(storage.LoadSettings(), StorageResult::Failed);
  EXPECT_EQ(boxes.shown, std::vector{kCannotFind});
  // Nothing was opened, so there is nothing to close.
  EXPECT_EQ(files.closeCalls, 0);
  EXPECT_EQ(ReadFile(path), content);
}

INSTANTIATE_TEST_SUITE_P(Modes, UnwritableFileTest,
                         testing::Values(FileMode{0444}, FileMode{0400}, FileMode{0555}));

TEST_F(SettingsStorageTest, DirectoryInPlaceOfTheFileCannotBeLoaded) {
  std::filesystem::create_directory(path);
  EXPECT_EQ(storage.LoadSettings(), StorageResult::Failed);
  EXPECT_EQ(boxes.shown, std::vector{kCannotFind});
}

TEST_F(SettingsStorageTest, ExecutableWithoutDirectoryOpensNothing) {
  // Without a slash there is no directory to look in. Both operations give up before trying to
  // open a file, which the empty openedPaths shows, and each reports with its own box.
  files.executablePath = "setup";
  EXPECT_EQ(storage.LoadSettings(), StorageResult::Failed);
  EXPECT_EQ(storage.SaveSettings(), StorageResult::Failed);
  EXPECT_EQ(boxes.shown, (std::vector{kCannotFind, kCannotOpen}));
  EXPECT_TRUE(files.openedPaths.empty());
}

// ---- Faults reported by the system one call at a time.

struct ReadFaultCase {
  const char* name;
  TestFileAccess::Transfer read;
};

void PrintTo(const ReadFaultCase& c, std::ostream* out) {
  *out << c.name;
}

class ReadFaultTest : public SettingsStorageTest, public testing::WithParamInterface<ReadFaultCase> {};

// The file is long enough; the system still delivers less than asked for.
TEST_P(ReadFaultTest, IsAReadError) {
  // With 700 bytes on disk the length cannot be the cause; the injected transfer result is.
  WriteFile(path, FileBytes(700, 25));
  files.read = GetParam().read;
  EXPECT_EQ(storage.LoadSettings(), StorageResult::Failed);
  EXPECT_EQ(boxes.shown, std::vector{kReadError});
  EXPECT_EQ(files.closeCalls, 1);
}

INSTANTIATE_TEST_SUITE_P(Faults, ReadFaultTest,
                         testing::Values(ReadFaultCase{"Fails", TestFileAccess::Transfer::Fails},
                                         ReadFaultCase{"Short", TestFileAccess::Transfer::Short}));

// A failed close has its own result, distinct from Failed, and shows no box even though the record
// was read in full.
TEST_F(SettingsStorageTest, CloseFailureAfterAGoodReadIsReturned) {
  WriteFile(path, FileBytes(590, 25));
  files.closeFails = true;
  EXPECT_EQ(storage.LoadSettings(), StorageResult::CloseFailed);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(files.closeCalls, 1);
}

TEST_F(SettingsStorageTest, CloseFailureAfterAGoodReadIsReturnedBeforeAnyWarning) {
  // Version 24 would normally ask. No answer is queued because the close comes before the version
  // check.
  WriteFile(path, FileBytes(590, 24));
  files.closeFails = true;
  EXPECT_EQ(storage.LoadSettings(), StorageResult::CloseFailed);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SettingsStorageTest, CloseFailureAfterAReadErrorOnlyShowsTheReadError) {
  WriteFile(path, FileBytes(589, 25));
  files.closeFails = true;
  // The earlier error wins: the result is Failed, not CloseFailed, yet the close is still
  // attempted once.
  EXPECT_EQ(storage.LoadSettings(), StorageResult::Failed);
  EXPECT_EQ(boxes.shown, std::vector{kReadError});
  EXPECT_EQ(files.closeCalls, 1);
}

// ---- Saving.

class SaveTest : public SettingsStorageTest {
 protected:
  // Loads a file of the given length, so that the record holds what the program has after start-up.
  std::vector<std::uint8_t> Loaded(std::size_t size, std::int32_t version = 25) {
    const auto content = FileBytes(size, version);
    WriteFile(path, content);
    // Any other version brings up the warning, which must be accepted for the load to succeed.
    if (version != 25) boxes.answers.push_back(BoxResult::Yes);
    EXPECT_EQ(storage.LoadSettings(), StorageResult::Done);
    // Cleared so that the tests see just the boxes and closes of the save that follows.
    boxes.shown.clear();
    files.closeCalls = 0;
    return content;
  }
};

TEST_F(SaveTest, WritesTheRecordOverTheFirst590BytesOnly) {
  auto expected = Loaded(700);
  storage.Record().Set(fields::MemUpdate, 30);
  storage.Record().Set(fields::FreePhysLimit, 536'870'912);
  ASSERT_TRUE(storage.Record().Set(fields::LogFile, "/var/log/zok.log"));
  storage.Record().Set(fields::HighColor, 0x0000FF);

  EXPECT_EQ(storage.SaveSettings(), StorageResult::Done);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(files.closeCalls, 1);
  // The expected file is the old 700 bytes with the record laid over the front.
  std::copy(storage.Record().Bytes().begin(), storage.Record().Bytes().end(), expected.begin());
  EXPECT_EQ(ReadFile(path), expected);  // still 700 bytes, 590 to 699 untouched
}

// Fields this program never writes come back byte for byte, whatever else changed.
TEST_F(SaveTest, UntouchedBytesTravelThroughLoadAndSave) {
  // Version 24 shows that saving keeps the version it loaded and does not stamp 25 over it.
  const auto original = Loaded(590, 24);
  ASSERT_TRUE(storage.Record().Set(fields::WAVFile, "/a.wav"));  // over the pattern: tail stays
  storage.Record().Set(fields::SoundMode, 2);
  ASSERT_EQ(storage.SaveSettings(), StorageResult::Done);

  const auto saved = ReadFile(path);
  ASSERT_EQ(saved.size(), 590u);
  // Compares the half-open range [from, to) at the same offsets in both files; the size assertion
  // above keeps it within bounds.
  const auto same = [&](std::ptrdiff_t from, std::ptrdiff_t to) {
    return std::equal(saved.begin() + from, saved.begin() + to, original.begin() + from);
  };
  EXPECT_TRUE(same(0, 4)) << "Version";
  EXPECT_TRUE(same(28, 32)) << "Preserved28";
  EXPECT_TRUE(same(558, 570)) << "Preserved558";
  // The field starts at 44 and "/a.wav" takes 6 characters plus the NUL, so bytes 51 to 298 must
  // still hold the loaded pattern.
  EXPECT_TRUE(same(44 + 7, 299)) << "WAVFile after its NUL";
  EXPECT_EQ(storage.Record().Get(fields::Version), 24);
}

TEST_F(SaveTest, FileThatShrankIsWrittenTo590Bytes) {
  Loaded(590);
  // The file is cut to 100 bytes after the load; saving does not depend on its current length and
  // writes the full record.
  WriteFile(path, PatternBytes(100));
  EXPECT_EQ(storage.SaveSettings(), StorageResult::Done);
  EXPECT_EQ(ReadFile(path), RecordBytes());
}

// Saving opens an existing file and never creates one, so a deletion after start-up ends in an
// error box.
TEST_F(SaveTest, DeletedFileIsNotCreatedAgain) {
  Loaded(590);
  std::filesystem::remove(path);
  EXPECT_EQ(storage.SaveSettings(), StorageResult::Failed);
  EXPECT_EQ(boxes.shown, std::vector{kCannotOpen});
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SaveTest, FileMadeReadOnlyIsLeftAlone) {
  const auto content = Loaded(700);
  storage.Record().Set(fields::Delay, 999);
  test_support::SetMode(path, 0444);
  EXPECT_EQ(storage.SaveSettings(), StorageResult::Failed);
  EXPECT_EQ(boxes.shown, std::vector{kCannotOpen});
  EXPECT_EQ(ReadFile(path), content);
}

struct WriteFaultCase {
  const char* name;
  TestFileAccess::Transfer write;
  bool closeFails;
};

void PrintTo(const WriteFaultCase& c, std::ostream* out) {
  *out << c.name;
}

// Built on SaveTest to reuse Loaded, so the faults hit the save and not the load before it.
class WriteFaultTest : public SaveTest, public testing::WithParamInterface<WriteFaultCase> {};

// A close failure after a failed write is not raised: the write error has been reported.
TEST_P(WriteFaultTest, IsAWriteError) {
  Loaded(590);
  files.write = GetParam().write;
  files.closeFails = GetParam().closeFails;
  EXPECT_EQ(storage.SaveSettings(), StorageResult::Failed);
  EXPECT_EQ(boxes.shown, std::vector{kWriteError});
  EXPECT_EQ(files.closeCalls, 1);
}

INSTANTIATE_TEST_SUITE_P(Faults, WriteFaultTest,
                         testing::Values(WriteFaultCase{"Fails", TestFileAccess::Transfer::Fails, false},
                                         WriteFaultCase{"Short", TestFileAccess::Transfer::Short, false},
                                         WriteFaultCase{"FailsThenCloseFails",
                                                        TestFileAccess::Transfer::Fails, true}));

// Unlike a failed write, this shows no box; the result alone tells the caller.
TEST_F(SaveTest, CloseFailureAfterAGoodWriteIsReturned) {
  Loaded(590);
  files.closeFails = true;
  EXPECT_EQ(storage.SaveSettings(), StorageResult::CloseFailed);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(files.closeCalls, 1);
}

// ---- Length of the full path: 255 characters fit, 256 do not, and no shorter name is tried.

// A directory under base whose path has exactly the given length.
std::string DirectoryOfLength(const std::filesystem::path& base, std::size_t length) {
  std::string directory = base.string();
  while (directory.size() < length) {
    const std::size_t missing = length - directory.size();  // each part costs '/' plus its name
    // A last part may have up to 200 characters, below the usual 255 limit for one name. Otherwise
    // at least 2 characters are left over, room for a slash and a one-letter name. With 202
    // missing, the name gets 199, costs 200 and leaves 2; a name of 200 would leave 1, just a bare
    // slash. The base must therefore be of the exact length or at least 2 shorter.
    const std::size_t name = missing - 1 <= 200 ? missing - 1 : std::min<std::size_t>(200, missing - 3);
    directory += '/' + std::string(name, 'd');
  }
  std::filesystem::create_directories(directory);
  return directory;
}

struct PathLengthCase {
  std::size_t length;
  bool usable;
};

void PrintTo(const PathLengthCase& c, std::ostream* out) {
  *out << c.length << " characters";
}

class PathLengthTest : public SettingsStorageTest, public testing::WithParamInterface<PathLengthCase> {};

TEST_P(PathLengthTest, LongerThan255IsOutOfReach) {
  const std::size_t length = GetParam().length;
  // "/zok.zok" has 8 characters, so a path of 255 needs a directory of 247, and one of 256 needs
  // 248.
  const std::string directory = DirectoryOfLength(dir.Path(), length - std::string("/zok.zok").size());
  const std::string longPath = directory + "/zok.zok";
  // Stops the test if the temporary directory was already too long to reach the wanted length.
  ASSERT_EQ(longPath.size(), length);
  const auto content = FileBytes(700, 25);
  WriteFile(longPath, content);
  // Two characters shorter than the settings path, so at 256 the executable's own path is 254 and
  // still fits.
  files.executablePath = directory + "/setup";

  EXPECT_EQ(storage.LoadSettings() == StorageResult::Done, GetParam().usable);
  // Saving is tried even after a refused load, to show that it checks the length itself.
  storage.Record().Set(fields::CPULimit, 77);
  EXPECT_EQ(storage.SaveSettings() == StorageResult::Done, GetParam().usable);
  if (GetParam().usable) {
    EXPECT_TRUE(boxes.shown.empty());
    // One open for the load and one for the save, both with the full path.
    EXPECT_EQ(files.openedPaths, (std::vector{longPath, longPath}));
  } else {
    EXPECT_EQ(boxes.shown, (std::vector{kCannotFind, kCannotOpen}));
    EXPECT_TRUE(files.openedPaths.empty());
    // The file exists and is intact, so the refusal comes from the length of its path.
    EXPECT_EQ(ReadFile(longPath), content);
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, PathLengthTest,
                         testing::Values(PathLengthCase{255, true}, PathLengthCase{256, false},
                                         PathLengthCase{400, false}));

}  // namespace
