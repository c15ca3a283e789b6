/*
 * Copies bytes between the callers' buffers and one vector that plays the file.
 */
#include "MemoryFileAccess.h"

#include <algorithm>

namespace test_support {

platform::OpenResult MemoryFileAccess::Open(const std::string& path, platform::OpenMode) {
  // Another path gives the same fault as an absent file, and the open mode plays no part.
  if (!exists || path != kSettingsPath) return {std::nullopt, platform::OpenFault::Missing};
  return {platform::FileHandle{3}};
}

std::ptrdiff_t MemoryFileAccess::ReadAtStart(platform::FileHandle, std::span<std::uint8_t> buffer) {
  // A file shorter than the buffer yields a short count, not an error.
  const std::size_t count = std::min(buffer.size(), content.size());
  std::copy_n(content.begin(), count, buffer.begin());
  return static_cast<std::ptrdiff_t>(count);
}

std::ptrdiff_t MemoryFileAccess::WriteAt(platform::FileHandle, std::size_t offset,
                                         std::span<const std::uint8_t> bytes) {
  ++writes;
  // Writing past the end grows the file, with zeros in any gap.
  if (content.size() < offset + bytes.size()) content.resize(offset + bytes.size());
  std::copy(bytes.begin(), bytes.end(), content.begin() + static_cast<std::ptrdiff_t>(offset));
  return static_cast<std::ptrdiff_t>(bytes.size());
}

}  // namespace test_support
