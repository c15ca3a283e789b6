/*
 * Serves reads and writes from a byte vector instead of a disk. Open succeeds only for
 * kSettingsPath while exists is set, and a read stops at the end of content. A write overlays the
 * start and can grow content but never shrinks it, so bytes beyond the written span survive.
 */
#include "MemoryFileAccess.h"

#include <algorithm>

namespace test_support {

std::optional<platform::FileHandle> MemoryFileAccess::Open(const std::string& path) {
  if (!exists || path != kSettingsPath) return std::nullopt;
  return platform::FileHandle{3};
}

std::ptrdiff_t MemoryFileAccess::ReadAtStart(platform::FileHandle, std::span<std::uint8_t> buffer) {
  const std::size_t count = std::min(buffer.size(), content.size());
  std::copy_n(content.begin(), count, buffer.begin());
  return static_cast<std::ptrdiff_t>(count);
}

std::ptrdiff_t MemoryFileAccess::WriteAtStart(platform::FileHandle, std::span<const std::uint8_t> bytes) {
  ++writes;
  if (content.size() < bytes.size()) content.resize(bytes.size());
  std::copy(bytes.begin(), bytes.end(), content.begin());
  return static_cast<std::ptrdiff_t>(bytes.size());
}

}  // namespace test_support
