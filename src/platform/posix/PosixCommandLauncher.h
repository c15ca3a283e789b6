#pragma once

#include "platform/CommandLauncher.h"

namespace platform {

// Runs a program found on PATH as a grandchild that nobody waits for: the short-lived child
// is reaped at once and the grandchild is left to init, so no zombie remains either way.
class PosixCommandLauncher : public CommandLauncher {
 public:
  void Launch(const std::string& program, const std::vector<std::string>& arguments) override;
};

}  // namespace platform
