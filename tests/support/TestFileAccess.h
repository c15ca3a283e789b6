#pragma once

#include <algorithm>
#include <functional>
#include <limits>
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
  // The writes, counted from 1, that the write fault strikes.
  int writeFaultFrom = 1;
  int writeFaultTo = std::numeric_limits<int>::max();
  // Runs after every read, as another program could act between a read and a write.
  std::function<void()> afterRead;

  std::vector<std::string> openedPaths;
  int closeCalls = 0;
  int writes = 0;

  std::string ExecutablePath() override { return executablePath; }

  platform::OpenResult Open(const std::string& path, platform::OpenMode mode) override {
    openedPaths.push_back(path);
    return NativeFileAccess::Open(path, mode);
  }

  std::ptrdiff_t ReadAtStart(platform::FileHandle file, std::span<std::uint8_t> buffer) override {
    if (read == Transfer::Fails) return -1;
    const std::ptrdiff_t count =
        NativeFileAccess::ReadAtStart(file, read == Transfer::Short ? buffer.first(kShortCount) : buffer);
    if (afterRead) afterRead();
    return count;
  }

  std::ptrdiff_t WriteAt(platform::FileHandle file, std::size_t offset,
                         std::span<const std::uint8_t> bytes) override {
    ++writes;
    const Transfer fault = writes >= writeFaultFrom && writes <= writeFaultTo ? write : Transfer::Normal;
    if (fault == Transfer::Fails) return -1;
    // A short write moves part of what was asked: at most kShortCount bytes, and never all of them.
    const std::size_t count =
        fault == Transfer::Short ? std::min(kShortCount, bytes.size() / 2) : bytes.size();
    return NativeFileAccess::WriteAt(file, offset, bytes.first(count));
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
