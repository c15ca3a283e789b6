/*
 * Answers each modal request from the front of its queue, after logging it both in its own list
 * and in the common sequence of events.
 */
#include "ScriptedHost.h"

namespace test_support {

platform::BoxResult ScriptedHost::ShowMessage(platform::BoxKind kind, const std::string& text) {
  events.push_back(std::string(KindName(kind)) + " box: " + text);
  boxes.push_back({kind, text});
  return NextAnswer(boxAnswers);
}

toolkit::OpenResult ScriptedHost::RunOpenDialog(toolkit::OpenDialog& dialog) {
  events.push_back("open-file dialog");
  // Copied before an answer is applied, because an accepted one overwrites the file name and
  // filter index.
  openRequests.push_back({dialog.title, dialog.filter, dialog.options, dialog.fileName, dialog.filterIndex});
  if (openAnswers.empty()) {
    // Sets a dialog nobody scripted apart from a scripted cancel, which returns the same result
    // without counting.
    ++unscriptedDialogs;
    return toolkit::OpenResult::Cancelled;
  }
  const std::optional<OpenAnswer> answer = openAnswers.front();
  openAnswers.pop_front();
  if (!answer) return toolkit::OpenResult::Cancelled;
  if (answer->result != toolkit::OpenResult::Accepted) return answer->result;
  dialog.fileName = answer->path;
  dialog.filterIndex = answer->filterIndex;
  return toolkit::OpenResult::Accepted;
}

bool ScriptedHost::RunColorDialog(toolkit::ColorDialog& dialog) {
  events.push_back("color dialog");
  // Logged first, since the answer replaces this color.
  colorRequests.push_back(dialog.color);
  if (colorAnswers.empty()) {
    ++unscriptedDialogs;
    return false;
  }
  const std::optional<std::uint32_t> answer = colorAnswers.front();
  colorAnswers.pop_front();
  if (!answer) return false;
  dialog.color = *answer;
  return true;
}

void ScriptedHost::EndEventLoop() {
  events.push_back(kEndEventLoop);
  ++endEventLoopCalls;
}

// Records the request and returns, so the caller keeps running, unlike after a real process end.
void ScriptedHost::EndProcess(int exitCode) {
  events.push_back("EndProcess(" + std::to_string(exitCode) + ")");
  endProcessCodes.push_back(exitCode);
}

}  // namespace test_support
