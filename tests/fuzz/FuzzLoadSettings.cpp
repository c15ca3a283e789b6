// LoadSettings on a settings file of any content and length.
// Input: byte 0 answers the version warning (Yes, No or the window's close command), the rest
// is the file.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "FuzzCheck.h"
#include "ScriptedBoxes.h"
#include "TempDir.h"
#include "platform/MessageBoxPort.h"
#include "platform/posix/PosixFileAccess.h"
#include "settings/SettingsRecord.h"
#include "settings/SettingsStorage.h"

namespace {

using fuzz_test::Fail;
using platform::BoxKind;
using platform::BoxResult;
using test_support::ShownBox;

// The real file access, with the executable placed in the fuzzer's directory. A load has no
// business writing, and must close what it opened.
class FileAccessBeside : public platform::PosixFileAccess {
 public:
  explicit FileAccessBeside(std::string executablePath) : executablePath_(std::move(executablePath)) {}
  // Successful opens minus closes asked for. It must be back at 0 when LoadSettings returns,
  // whichever way the load ended.
  int openFiles = 0;

  std::string ExecutablePath() override { return executablePath_; }

  // A failed open isn't counted, since it leaves no handle that the load would have to close.
  platform::OpenResult Open(const std::string& path, platform::OpenMode mode) override {
    const platform::OpenResult opened = PosixFileAccess::Open(path, mode);
    if (opened.file) ++openFiles;
    return opened;
  }

  std::ptrdiff_t WriteAt(platform::FileHandle, std::size_t, std::span<const std::uint8_t>) override {
    Fail("the load wrote to the file");
  }

  // Counts the call before its outcome is known. A second close of the same file takes the count
  // to -1, which the check for 0 also catches.
  bool Close(platform::FileHandle file) override {
    --openFiles;
    return PosixFileAccess::Close(file);
  }

 private:
  std::string executablePath_;
};

// The remainder gives every byte an answer, so no input is wasted: 0 is Yes, 1 is No, 2 is Closed,
// and 255 is Yes again.
BoxResult WarningAnswer(std::uint8_t byte) {
  static const BoxResult answers[] = {BoxResult::Yes, BoxResult::No, BoxResult::Closed};
  return answers[byte % 3];
}

// Takes the first four bytes as little-endian whatever the machine's own order: 19 00 00 00 gives
// 25, FF FF FF FF gives -1. The file must hold those four bytes, so call this only after the check
// against the record size.
std::int32_t VersionOf(const std::vector<std::uint8_t>& file) {
  std::uint32_t bits = 0;
  for (int i = 3; i >= 0; --i) bits = bits << 8 | file[static_cast<std::size_t>(i)];
  return static_cast<std::int32_t>(bits);
}

std::string WarningText(std::int32_t version) {
  return "This version of the ZOK Setup program might not be compatible with your ZOK version.\r\r"
         "(Your ZOK version          : " +
         std::to_string(version) + " )\r(This Setup is for version : 25 )\r\rWould you like to continue?";
}

std::vector<std::string> NamesIn(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string Described(const std::vector<ShownBox>& boxes) {
  std::string text = std::to_string(boxes.size()) + " box(es)";
  for (const ShownBox& box : boxes) text += ", " + fuzz_test::Quoted(box.text);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One directory serves all inputs of the process, so each run has to leave it empty for the
  // next.
  static const test_support::TempDir directory;
  // Without byte 0 there is no answer to give. A single byte is enough: it leaves an empty
  // settings file.
  if (size == 0) return 0;
  const BoxResult warningAnswer = WarningAnswer(data[0]);
  const std::vector<std::uint8_t> file(data + 1, data + size);
  const std::string settingsPath = directory / settings::kSettingsFileName;
  test_support::WriteFile(settingsPath, file);

  FileAccessBeside files(directory / "setup");
  // A load shows at most one box: the warning takes the input's answer.
  test_support::ScriptedBoxes boxes;
  boxes.answers.push_back(warningAnswer);
  settings::SettingsStorage storage(files, boxes);
  const bool loaded = storage.LoadSettings() == settings::StorageResult::Done;
  // Captures by reference and builds its text only when a check fails, after the boxes have been
  // shown.
  const auto result = [&] {
    return std::string(loaded ? "true" : "false") + " with " + Described(boxes.shown);
  };

  // These checks come before the split by size and version because they hold for refused loads as
  // well as successful ones.
  if (files.openFiles != 0) Fail("the load left the file open");
  if (test_support::ReadFile(settingsPath) != file) Fail("the load changed the file");
  std::filesystem::remove(settingsPath);  // a fresh file each time: rewriting one in place waits for the disk
  // The settings file is already gone here, so any name still listed was left by the load.
  if (!NamesIn(directory.Path()).empty()) Fail("the load left another file in the directory");

  // A file of 589 bytes must fail with the read error alone, even though its version bytes are
  // there; one of 590 goes on to the version check.
  if (file.size() < settings::kSettingsRecordSize) {
    const std::vector<ShownBox> readError{{BoxKind::Error, "Read error while reading the zok.zok file !"}};
    if (loaded || boxes.shown != readError) Fail(std::to_string(file.size()) + "-byte file: " + result());
    return 0;
  }
  const std::int32_t version = VersionOf(file);
  if (version == settings::kSupportedVersion) {
    if (!loaded || !boxes.shown.empty()) Fail("version 25: " + result());
  } else {
    const std::vector<ShownBox> warning{{BoxKind::Warning, WarningText(version)}};
    // Only No refuses the load. Closing the window counts as going on, so byte 0 = 2 with version
    // 24 must show the warning and still load.
    if (boxes.shown != warning || loaded != (warningAnswer != BoxResult::No)) {
      Fail("version " + std::to_string(version) + ": " + result());
    }
  }
  // Compares just the record's length, so bytes after it in a longer file don't matter. The size
  // check above ensures that the file has that many.
  const auto& record = storage.Record().Bytes();
  if (loaded && !std::equal(record.begin(), record.end(), file.begin())) {
    Fail("the record is not the file's first 590 bytes");
  }
  return 0;
}
