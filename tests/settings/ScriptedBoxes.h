/*
 * Lets tests run code that shows message boxes without a window: the test queues answers, runs the
 * code, then compares the recorded boxes with the expected ones.
 */
#pragma once

#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "platform/MessageBoxPort.h"

namespace testsupport {

struct ShownBox {
  platform::BoxKind kind;
  std::string text;
  bool operator==(const ShownBox&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ShownBox& box) {
  // Indexed by the enumerator's value, so the names must keep the order of BoxKind.
  static const char* const kinds[] = {"Error", "Warning", "Plain"};
  return out << kinds[static_cast<int>(box.kind)] << " \"" << box.text << '"';
}

// Records every box and answers from a script; an unscripted box is answered with OK.
class ScriptedBoxes : public platform::MessageBoxPort {
 public:
  std::deque<platform::BoxResult> answers;
  std::vector<ShownBox> shown;

  platform::BoxResult ShowMessage(platform::BoxKind kind, const std::string& text) override {
    shown.push_back({kind, text});
    if (answers.empty()) return platform::BoxResult::Ok;
    // Copied out first, because pop_front ends the life of the element that front refers to.
    const platform::BoxResult answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace testsupport
