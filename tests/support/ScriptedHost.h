#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ScriptedBoxes.h"
#include "toolkit/Host.h"

namespace test_support {

// The entries of ScriptedHost::events that are not boxes.
inline constexpr char kEndProcess0[] = "EndProcess(0)";
inline constexpr char kEndEventLoop[] = "EndEventLoop";

// How ScriptedHost::events shows an error box.
inline std::string ErrorBox(const std::string& text) {
  return "Error box: " + text;
}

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
  // Any other result leaves the dialog as it was.
  toolkit::OpenResult result = toolkit::OpenResult::Accepted;
};

// The window system of the tests, and so also their message-box port: answers every modal thing
// from a script and logs what was shown and asked, each kind on its own and all in one sequence.
// A dialog run with nothing left in its script is cancelled.
class ScriptedHost : public toolkit::Host {
 public:
  std::deque<platform::BoxResult> boxAnswers;         // "OK" once the script is used up
  std::deque<std::optional<OpenAnswer>> openAnswers;  // nullopt: the user cancels
  std::deque<std::optional<std::uint32_t>> colorAnswers;

  std::vector<ShownBox> boxes;
  std::vector<OpenRequest> openRequests;
  std::vector<std::uint32_t> colorRequests;  // the color each run preselected
  int unscriptedDialogs = 0;
  int endEventLoopCalls = 0;
  std::vector<int> endProcessCodes;
  std::optional<int> hintHidePause;
  // Boxes ("Error box: text"), dialogs and end requests in the order they came.
  std::vector<std::string> events;

  platform::BoxResult ShowMessage(platform::BoxKind kind, const std::string& text) override;
  toolkit::OpenResult RunOpenDialog(toolkit::OpenDialog& dialog) override;
  bool RunColorDialog(toolkit::ColorDialog& dialog) override;
  void EndEventLoop() override;
  void EndProcess(int exitCode) override;
  void SetHintHidePause(int milliseconds) override { hintHidePause = milliseconds; }

  // The event loop or the process was asked to end.
  bool EndRequested() const { return endEventLoopCalls > 0 || !endProcessCodes.empty(); }
};

}  // namespace test_support
