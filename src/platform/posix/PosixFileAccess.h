#pragma once

#include "platform/FileAccess.h"

namespace platform {

// File access through POSIX calls on the real file system. The change lock is flock(2)'s, taken
// on the whole file and released with its descriptor.
class PosixFileAccess : public FileAccess {
 public:
  // Read from /proc/self/exe; empty when the system cannot tell.
  std::string ExecutablePath() override;
  OpenResult Open(const std::string& path, OpenMode mode) override;
  std::ptrdiff_t ReadAtStart(FileHandle file, std::span<std::uint8_t> buffer) override;
  std::ptrdiff_t WriteAt(FileHandle file, std::size_t offset, std::span<const std::uint8_t> bytes) override;
  bool Close(FileHandle file) override;
  std::string ShownPath(const std::string& path) override;
  std::string_view ElevationAdvice() override;
};

}  // namespace platform
