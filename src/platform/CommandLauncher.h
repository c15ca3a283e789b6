#pragma once

#include <string>
#include <vector>

namespace platform {

// Starts a program found on PATH, without a shell, detached, with its output discarded.
// The result is deliberately not reported: callers ignore it.
class CommandLauncher {
 public:
  virtual ~CommandLauncher() = default;
  virtual void Launch(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

}  // namespace platform
