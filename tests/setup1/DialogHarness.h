#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "NamedCase.h"
#include "ProgramTexts.h"
#include "platform/DocumentOpener.h"
#include "platform/FileAccess.h"
#include "platform/MessageBoxPort.h"
#include "platform/SystemInfo.h"
#include "settings/SettingsRecord.h"
#include "settings/SettingsStorage.h"
#include "setup1/TPagesDlg.h"
#include "toolkit/Control.h"
#include "toolkit/Host.h"

namespace dialogtest {

inline constexpr std::int32_t MiB = 1048576;

using namespace programtexts;

using testsupport::PrintTo;

struct ShownBox {
  platform::BoxKind kind;
  std::string text;
  bool operator==(const ShownBox&) const = default;
};

// What the open-file dialog was asked to show.
struct OpenRequest {
  std::string title;
  std::string filter;
  std::set<toolkit::OpenOption> options;
  std::string fileName;
  int filterIndex;
  bool operator==(const OpenRequest&) const = default;
};

struct OpenAnswer {
  std::string path;
  int filterIndex = 1;
};

// Answers every modal thing from a script and logs what was shown.
class ScriptedHost : public toolkit::Host {
 public:
  std::deque<platform::BoxResult> boxAnswers;         // "OK" once the script is used up
  std::deque<std::optional<OpenAnswer>> openAnswers;  // nullopt: the user cancels
  std::deque<std::optional<std::uint32_t>> colourAnswers;

  std::vector<ShownBox> boxes;
  std::vector<OpenRequest> openRequests;
  std::vector<std::uint32_t> colourRequests;  // the colour each run preselected
  int unscriptedDialogs = 0;                  // runs with nothing left in the script; cancelled
  int endEventLoopCalls = 0;
  std::vector<int> endProcessCodes;
  std::optional<int> hintHidePause;

  platform::BoxResult ShowMessage(platform::BoxKind kind, const std::string& text) override;
  bool RunOpenDialog(toolkit::OpenDialog& dialog) override;
  bool RunColorDialog(toolkit::ColorDialog& dialog) override;
  void EndEventLoop() override { ++endEventLoopCalls; }
  void EndProcess(int exitCode) override { endProcessCodes.push_back(exitCode); }
  void SetHintHidePause(int milliseconds) override { hintHidePause = milliseconds; }
};

class FakeSystem : public platform::SystemInfo {
 public:
  platform::MemoryStatus memory{512u * MiB, 1536u * MiB};
  char separator = '.';
  int memoryStatusCalls = 0;

  platform::MemoryStatus GlobalMemoryStatus() override {
    ++memoryStatusCalls;
    return memory;
  }
  char DecimalSeparator() override { return separator; }
};

class RecordingOpener : public platform::DocumentOpener {
 public:
  std::vector<std::string> opened;
  void OpenDocument(const std::string& path) override { opened.push_back(path); }
};

// The settings file, in memory, beside an executable in /opt/zok.
class MemoryFileAccess : public platform::FileAccess {
 public:
  static constexpr char kSettingsPath[] = "/opt/zok/zok.zok";

  bool exists = true;
  std::vector<std::uint8_t> content;
  bool closeFails = false;
  int writes = 0;

  std::string ExecutablePath() override { return "/opt/zok/setup"; }
  std::optional<platform::FileHandle> Open(const std::string& path) override;
  std::ptrdiff_t ReadAtStart(platform::FileHandle file, std::span<std::uint8_t> buffer) override;
  std::ptrdiff_t WriteAtStart(platform::FileHandle file, std::span<const std::uint8_t> bytes) override;
  bool Close(platform::FileHandle) override { return !closeFails; }
};

// A version-25 record with every switch on and recognisable values in every field, the unused
// bytes included.
settings::SettingsRecord DefaultRecord();

// Little-endian patch of a 32-bit value into a byte image, independent of the record's own code.
void PutLE32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value);

// A dialog over an in-memory settings file, driven only through the user-input entry points.
class DialogTest : public ::testing::Test {
 protected:
  ScriptedHost host;
  FakeSystem system;
  RecordingOpener documents;
  MemoryFileAccess files;
  settings::SettingsStorage storage{files, host};
  std::unique_ptr<setup1::TPagesDlg> dlg;

  // Writes the record, followed by 110 bytes that are not part of it, and creates the dialog.
  void Create(const settings::SettingsRecord& record = DefaultRecord());
  // Creates the dialog and shows it.
  void Start(const settings::SettingsRecord& record = DefaultRecord());

  settings::SettingsRecord& Record() { return storage.Record(); }
  std::string FocusName() const;
  toolkit::Control& Named(std::string_view name) const { return dlg->Find(name); }

  // Clicks into the edit and replaces its text by typing.
  void Retype(toolkit::Control& edit, std::string_view text);
  // Enabled state of each control, in order.
  std::vector<bool> EnabledStates(std::initializer_list<const toolkit::Control*> controls) const;
};

}  // namespace dialogtest
