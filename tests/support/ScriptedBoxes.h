#pragma once

#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "platform/MessageBoxPort.h"

namespace test_support {

struct ShownBox {
  platform::BoxKind kind;
  std::string text;
  bool operator==(const ShownBox&) const = default;
};

// A kind's name in the tests' logs; the compiler says when a kind is missing here.
inline const char* KindName(platform::BoxKind kind) {
  switch (kind) {
    case platform::BoxKind::Error:
      return "Error";
    case platform::BoxKind::Warning:
      return "Warning";
    case platform::BoxKind::Plain:
      return "Plain";
    case platform::BoxKind::AdministratorQuestion:
      return "AdministratorQuestion";
  }
  return "?";
}

inline std::ostream& operator<<(std::ostream& out, const ShownBox& box) {
  return out << KindName(box.kind) << " \"" << box.text << '"';
}

// The next answer of a script of box answers; OK once the script is used up.
inline platform::BoxResult NextAnswer(std::deque<platform::BoxResult>& script) {
  if (script.empty()) return platform::BoxResult::Ok;
  const platform::BoxResult answer = script.front();
  script.pop_front();
  return answer;
}

// The message-box port alone: records every box and answers from a script.
class ScriptedBoxes : public platform::MessageBoxPort {
 public:
  std::deque<platform::BoxResult> answers;
  std::vector<ShownBox> shown;

  platform::BoxResult ShowMessage(platform::BoxKind kind, const std::string& text) override {
    shown.push_back({kind, text});
    return NextAnswer(answers);
  }
};

}  // namespace test_support
