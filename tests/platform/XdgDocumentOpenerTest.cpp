#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "TempDir.h"
#include "platform/posix/XdgDocumentOpener.h"

namespace {

using namespace std::chrono_literals;
using test_support::TempDir;

// An xdg-open of our own, first on PATH for the length of a test, that writes down what it was
// asked to open and from where.
class XdgDocumentOpenerTest : public testing::Test {
 protected:
  TempDir bin;
  TempDir working;
  const std::string trace = bin / "trace";
  const std::string savedPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  const std::filesystem::path savedDirectory = std::filesystem::current_path();

  void SetUp() override {
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s|%s' \"$PWD\" \"$*\" > '" << trace << "'\n";
    test_support::SetMode(bin / "xdg-open", 0755);
    setenv("PATH", (bin.Path().string() + ":" + savedPath).c_str(), 1);
    std::filesystem::current_path(working.Path());
  }
  void TearDown() override {
    std::filesystem::current_path(savedDirectory);
    setenv("PATH", savedPath.c_str(), 1);
  }

  // The opener runs on its own; give it a moment to leave its trace.
  std::string TraceSoon() {
    for (auto waited = 0ms; waited < 10s; waited += 20ms) {
      std::ifstream in(trace);
      std::stringstream text;
      text << in.rdbuf();
      if (!text.str().empty()) return text.str();
      std::this_thread::sleep_for(20ms);
    }
    return "nothing";
  }
};

TEST_F(XdgDocumentOpenerTest, OpensTheDocumentFromTheCurrentDirectory) {
  platform::XdgDocumentOpener().OpenDocument("zok.url");
  EXPECT_EQ(TraceSoon(), working.Path().string() + "|zok.url");
}

}  // namespace
