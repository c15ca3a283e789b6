#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/CommandLauncher.h"

namespace test_support {

// Starts nothing; remembers every program it was asked to start, with its arguments.
class FakeCommandLauncher : public platform::CommandLauncher {
 public:
  std::vector<std::pair<std::string, std::vector<std::string>>> launches;
  void Launch(const std::string& program, const std::vector<std::string>& arguments) override {
    launches.emplace_back(program, arguments);
  }
};

}  // namespace test_support
