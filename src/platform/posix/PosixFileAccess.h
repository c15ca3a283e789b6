#pragma once

#include "platform/FileAccess.h"

namespace platform {

// File access through POSIX calls on the real file system.
class PosixFileAccess : public FileAccess {
 public:
  // Read from /proc/self/exe; empty when the system cannot tell.
  std::string ExecutablePath() override;
  std::optional<FileHandle> Open(const std::string& path) override;
  std::ptrdiff_t ReadAtStart(FileHandle file, std::span<std::uint8_t> buffer) override;
  std::ptrdiff_t WriteAtStart(FileHandle file, std::span<const std::uint8_t> bytes) override;
  bool Close(FileHandle file) override;
};

}  // namespace platform
