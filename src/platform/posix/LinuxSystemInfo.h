#pragma once

#include <cstdint>

#include "platform/SystemInfo.h"

namespace platform {

// Memory totals from sysinfo(2) and the separator of the current C locale. Expects the entry
// point to have called setlocale(LC_ALL, "") already; never changes the locale itself.
class LinuxSystemInfo : public SystemInfo {
 public:
  std::optional<MemoryStatus> GlobalMemoryStatus() override;
  char DecimalSeparator() override;
};

// The totals from the kernel's counts of memory units, each clamped at 4,294,967,295 bytes.
// Exact for every input: nothing wraps.
MemoryStatus MemoryStatusFromCounts(std::uint64_t totalRam, std::uint64_t totalSwap, std::uint64_t unitBytes);

}  // namespace platform
