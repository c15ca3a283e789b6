#pragma once

#include <string>

namespace platform {

// The kinds of modal message box the program shows.
enum class BoxKind {
  Error,    // caption "Error", stop icon, one "OK"
  Warning,  // caption "Warning", exclamation icon, "&Yes" (default) and "&No" (Escape)
  Plain,    // the application's title as caption, no icon, one "OK"
  // The application's title as caption, question icon, "&Yes" (default) and "&No" (Escape); Yes
  // carries the system's mark of a step that asks for an administrator's rights, where it has one.
  AdministratorQuestion,
};

// How a box was closed. Closing through the window's close command is told apart from "No".
enum class BoxResult { Ok, Yes, No, Closed };

// Port through which every message box is shown, so that tests can answer them.
// In texts, '\r' starts a new line.
class MessageBoxPort {
 public:
  virtual ~MessageBoxPort() = default;
  virtual BoxResult ShowMessage(BoxKind kind, const std::string& text) = 0;
};

}  // namespace platform
