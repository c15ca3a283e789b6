#pragma once

#include <string>
#include <vector>

#include "NativeFileAccess.h"

namespace test_support {

// Real file access, but with an executable path of the test's choosing, a log of the calls,
// and failures that can be switched on one operation at a time.
class TestFileAccess : public NativeFileAccess {
 public:
  enum class Transfer { Normal, Fails, Short };

  explicit TestFileAccess(std::string path) : executablePath(std::move(path)) {}

  std::string executablePath;
  Transfer read = Transfer::Normal;
  Transfer write = Transfer::Normal;
  bool closeFails = false;

  std::vector<std::string> openedPaths;
  int closeCalls = 0;
  int writes = 0;

  std::string ExecutablePath() override { return executablePath; }

  std::optional<platform::FileHandle> Open(const std::string& path) override {
    openedPaths.push_back(path);
    return NativeFileAccess::Open(path);
  }

  std::ptrdiff_t ReadAtStart(platform::FileHandle file, std::span<std::uint8_t> buffer) override {
    if (read == Transfer::Fails) return -1;
    return NativeFileAccess::ReadAtStart(file, read == Transfer::Short ? buffer.first(kShortCount) : buffer);
  }

  std::ptrdiff_t WriteAtStart(platform::FileHandle file, std::span<const std::uint8_t> bytes) override {
    ++writes;
    if (write == Transfer::Fails) return -1;
    return NativeFileAccess::WriteAtStart(file, write == Transfer::Short ? bytes.first(kShortCount) : bytes);
  }

  bool Close(platform::FileHandle file) override {
    ++closeCalls;
    const bool closed = NativeFileAccess::Close(file);
    return closed && !closeFails;
  }

 private:
  // A partial transfer, as a full disk or a signal could leave it.
  static constexpr std::size_t kShortCount = 100;
};

}  // namespace test_support
