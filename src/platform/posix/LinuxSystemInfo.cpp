#include "platform/posix/LinuxSystemInfo.h"

#include <sys/sysinfo.h>

#include <clocale>
#include <limits>

namespace platform {

namespace {

// GCC's and Clang's 128-bit integer, an extension of the language.
__extension__ using Wide = unsigned __int128;

std::uint32_t ClampedBytes(Wide bytes) {
  constexpr auto most = std::numeric_limits<std::uint32_t>::max();
  return bytes > most ? most : static_cast<std::uint32_t>(bytes);
}

// A product of two 64-bit counts always fits 128 bits.
Wide Product(std::uint64_t count, std::uint64_t unitBytes) {
  return static_cast<Wide>(count) * unitBytes;
}

}  // namespace

MemoryStatus MemoryStatusFromCounts(std::uint64_t totalRam, std::uint64_t totalSwap,
                                    std::uint64_t unitBytes) {
  // Clamping each part before adding keeps the sum far from wrapping.
  const std::uint32_t ram = ClampedBytes(Product(totalRam, unitBytes));
  const std::uint32_t swap = ClampedBytes(Product(totalSwap, unitBytes));
  return MemoryStatus{ram, ClampedBytes(static_cast<Wide>(ram) + swap)};
}

std::optional<MemoryStatus> LinuxSystemInfo::GlobalMemoryStatus() {
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return std::nullopt;
  return MemoryStatusFromCounts(info.totalram, info.totalswap, info.mem_unit);
}

char LinuxSystemInfo::DecimalSeparator() {
  const char* point = std::localeconv()->decimal_point;
  // Only the first byte is returned, even where the locale's separator takes several.
  return point != nullptr && point[0] != '\0' ? point[0] : '.';
}

}  // namespace platform
