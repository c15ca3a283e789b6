#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

// An open file; only valid between a successful Open and its Close. What the value means is the
// implementation's own business: a descriptor on Linux, a handle on Windows.
struct FileHandle {
  std::intptr_t value = -1;
};

// The file operations the settings storage needs, and nothing more. An interface so that
// tests can inject failures one call at a time.
class FileAccess {
 public:
  virtual ~FileAccess() = default;

  // Full path of the running program's executable.
  virtual std::string ExecutablePath() = 0;

  // Opens an existing file for reading and writing together: never creates, truncates or locks it.
  // A read-only file is refused even where the system would let this user write it (root on Linux,
  // Wine as root): on Linux one whose mode grants writing to no one, on Windows one with the
  // read-only attribute.
  virtual std::optional<FileHandle> Open(const std::string& path) = 0;

  // Positioned transfers at byte 0. Return the number of bytes moved, or -1 on failure.
  virtual std::ptrdiff_t ReadAtStart(FileHandle file, std::span<std::uint8_t> buffer) = 0;
  virtual std::ptrdiff_t WriteAtStart(FileHandle file, std::span<const std::uint8_t> bytes) = 0;

  // False when the system reports a failure on close.
  virtual bool Close(FileHandle file) = 0;
};

}  // namespace platform
