#pragma once

#include <cstdint>
#include <string_view>

#include "platform/SystemInfo.h"

namespace platform {

// Memory totals from GlobalMemoryStatusEx and the decimal separator of the user's locale.
class Win32SystemInfo : public SystemInfo {
 public:
  std::optional<MemoryStatus> GlobalMemoryStatus() override;
  char DecimalSeparator() override;
};

// The system's 64-bit totals, each clamped at 4,294,967,295 bytes. The page file total already
// includes the physical memory.
MemoryStatus MemoryStatusFromTotals(std::uint64_t totalPhys, std::uint64_t totalPageFile);

// The first character of the locale's decimal separator as a character of the ANSI code page,
// '.' when the separator is empty or has no single-byte form there.
char SeparatorFromLocaleText(std::wstring_view separator);

}  // namespace platform
