#pragma once

#include "platform/FileAccess.h"

namespace platform {

// File access through Win32 calls. Paths are text in the ANSI code page with '/' between folders,
// the form the portable code splits and joins; '\' is taken too.
class Win32FileAccess : public FileAccess {
 public:
  // From GetModuleFileNameW; empty when the system cannot tell. A character the code page cannot
  // hold is shown as '?': Open takes a path in the executable's folder in that form and opens it by
  // the folder's own name, which never leaves this class.
  std::string ExecutablePath() override;
  // Shares reading and writing with other programs, as the monitor keeps the file open too. A file
  // with the read-only attribute is refused even where the system would open it (Wine as root).
  std::optional<FileHandle> Open(const std::string& path) override;
  std::ptrdiff_t ReadAtStart(FileHandle file, std::span<std::uint8_t> buffer) override;
  std::ptrdiff_t WriteAtStart(FileHandle file, std::span<const std::uint8_t> bytes) override;
  bool Close(FileHandle file) override;
};

}  // namespace platform
