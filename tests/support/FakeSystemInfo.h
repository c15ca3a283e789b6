#pragma once

#include "platform/SystemInfo.h"

namespace test_support {

// A machine of the test's choosing: by default 512 MB of memory and 1536 MB of page file, and '.'
// as the decimal separator; or one that cannot tell its memory.
class FakeSystemInfo : public platform::SystemInfo {
 public:
  platform::MemoryStatus memory{512u << 20, 1536u << 20};
  bool memoryUnknown = false;
  char separator = '.';
  int memoryStatusCalls = 0;

  std::optional<platform::MemoryStatus> GlobalMemoryStatus() override {
    ++memoryStatusCalls;
    if (memoryUnknown) return std::nullopt;
    return memory;
  }
  char DecimalSeparator() override { return separator; }
};

}  // namespace test_support
