#pragma once

#include <functional>
#include <optional>
#include <string>

#include "TestFileAccess.h"

namespace faults_test {

// TestFileAccess that can also fail one chosen open or close, counts the files it left open and
// lets a test act at the moment a write is about to happen. An injected read or write fault
// strikes once: a retry would get through, so that a retry shows.
class FaultyFileAccess : public test_support::TestFileAccess {
 public:
  using TestFileAccess::TestFileAccess;

  // Calls are counted from 1 over the whole run: the load's open and close come first, then the
  // save's. 0 means no call fails.
  int openFailsOnCall = 0;
  int closeFailsOnCall = 0;
  std::function<void()> beforeWrite;

  int openFiles = 0;

  platform::OpenResult Open(const std::string& path, platform::OpenMode mode) override {
    if (++openCalls_ == openFailsOnCall) {
      openedPaths.push_back(path);
      return {};
    }
    const platform::OpenResult opened = TestFileAccess::Open(path, mode);
    if (opened.file) ++openFiles;
    return opened;
  }

  std::ptrdiff_t ReadAtStart(platform::FileHandle file, std::span<std::uint8_t> buffer) override {
    const std::ptrdiff_t count = TestFileAccess::ReadAtStart(file, buffer);
    read = Transfer::Normal;
    return count;
  }

  std::ptrdiff_t WriteAt(platform::FileHandle file, std::size_t offset,
                         std::span<const std::uint8_t> bytes) override {
    if (beforeWrite) beforeWrite();
    const std::ptrdiff_t count = TestFileAccess::WriteAt(file, offset, bytes);
    write = Transfer::Normal;
    return count;
  }

  bool Close(platform::FileHandle file) override {
    // The descriptor is released either way, as close(2) does on Linux.
    const bool injected = closeCalls + 1 == closeFailsOnCall;
    --openFiles;
    return TestFileAccess::Close(file) && !injected;
  }

 private:
  int openCalls_ = 0;
};

}  // namespace faults_test
