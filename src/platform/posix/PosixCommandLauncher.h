#pragma once

#include <string>
#include <vector>

namespace platform {

// Starts a program found on PATH, without a shell, detached, with its output discarded; whether
// it started is not reported. It runs as a grandchild that nobody waits for: the short-lived
// child is reaped at once and the grandchild is left to init, so no zombie remains either way.
class PosixCommandLauncher {
 public:
  void Launch(const std::string& program, const std::vector<std::string>& arguments);
};

}  // namespace platform
