#pragma once

#include <string>
#include <vector>

#include "platform/Elevation.h"

namespace test_support {

// Answers the elevation questions as set; remembers the paths asked about and every restart.
class FakeElevation : public platform::Elevation {
 public:
  bool administrator = false;
  bool writingDenied = true;
  bool restartStarts = true;

  std::vector<std::string> askedAbout;
  int restarts = 0;

  bool RunsAsAdministrator() override { return administrator; }
  bool WritingDeniedToThisUser(const std::string& path) override {
    askedAbout.push_back(path);
    return writingDenied;
  }
  bool RestartAsAdministrator() override {
    ++restarts;
    return restartStarts;
  }
};

}  // namespace test_support
