#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// Machine totals as 32-bit byte counts, clamped at 4,294,967,295.
struct MemoryStatus {
  std::uint32_t totalPhys = 0;
  std::uint32_t totalPageFile = 0;  // RAM plus swap
};

class SystemInfo {
 public:
  virtual ~SystemInfo() = default;
  // Nothing when the system cannot tell.
  virtual std::optional<MemoryStatus> GlobalMemoryStatus() = 0;
  // First character of the locale's decimal point, '.' when the locale gives none.
  virtual char DecimalSeparator() = 0;
};

}  // namespace platform
