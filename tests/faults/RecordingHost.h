#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/DocumentOpener.h"
#include "platform/MessageBoxPort.h"
#include "platform/SystemInfo.h"
#include "toolkit/Host.h"

namespace faulttest {

inline constexpr char kEndProcess0[] = "EndProcess(0)";
inline constexpr char kEndEventLoop[] = "EndEventLoop";

inline std::string ErrorBox(const std::string& text) {
  return "Error box: " + text;
}

// Logs every box and every end request in one sequence, so that their order shows. Boxes are
// answered with OK; no file or colour dialog is expected, and one that runs is logged and cancelled.
class RecordingHost : public toolkit::Host {
 public:
  std::vector<std::string> events;

  platform::BoxResult ShowMessage(platform::BoxKind kind, const std::string& text) override {
    static const char* const kinds[] = {"Error box: ", "Warning box: ", "Plain box: "};
    events.push_back(kinds[static_cast<int>(kind)] + text);
    return platform::BoxResult::Ok;
  }
  bool RunOpenDialog(toolkit::OpenDialog&) override {
    events.push_back("open-file dialog");
    return false;
  }
  bool RunColorDialog(toolkit::ColorDialog&) override {
    events.push_back("colour dialog");
    return false;
  }
  void EndEventLoop() override { events.push_back(kEndEventLoop); }
  void EndProcess(int exitCode) override { events.push_back("EndProcess(" + std::to_string(exitCode) + ")"); }
  void SetHintHidePause(int) override {}

  bool EndRequested() const {
    return std::any_of(events.begin(), events.end(), [](const std::string& event) {
      return event == kEndEventLoop || event.starts_with("EndProcess(");
    });
  }
};

// A machine with 512 MB of memory and 1536 MB of page file.
class FixedSystemInfo : public platform::SystemInfo {
 public:
  platform::MemoryStatus GlobalMemoryStatus() override { return {512u << 20, 1536u << 20}; }
  char DecimalSeparator() override { return '.'; }
};

class NoDocuments : public platform::DocumentOpener {
 public:
  void OpenDocument(const std::string&) override {}
};

}  // namespace faulttest
