#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// An open file; only valid between a successful Open and its Close. What the value means is the
// implementation's own business: a descriptor on Linux, a handle on Windows.
struct FileHandle {
  std::intptr_t value = -1;
};

// How a file is opened. Every mode opens an existing file only: none creates or truncates one.
enum class OpenMode {
  // The dialog's: reading and writing together, shared with other programs, no lock. A read-only
  // file is refused even where the system would let this user write it (root on Linux, Wine as
  // root): on Linux one whose mode grants writing to no one, on Windows one with the read-only
  // attribute.
  Shared,
  // Reading only, shared with other programs' reading and writing; a regular file only.
  Reading,
  // As Shared, but a regular file only, and holding the change lock until the close: a second
  // opener in this mode waits for it. The lock never blocks any program's reading or writing.
  Changing,
};

// Why a file could not be opened, as the system tells it.
enum class OpenFault {
  Missing,
  Denied,
  ReadOnly,  // the file itself (mode or attribute)
  ReadOnlyFileSystem,
  Locked,  // another program holds it without sharing
  NotRegular,
  NameTooLong,
  Other,
};

struct OpenResult {
  std::optional<FileHandle> file;
  OpenFault fault = OpenFault::Other;  // only when there is no file
};

// The file operations the settings storage and the command line need, and nothing more. An
// interface so that tests can inject failures one call at a time.
class FileAccess {
 public:
  virtual ~FileAccess() = default;

  // Full path of the running program's executable.
  virtual std::string ExecutablePath() = 0;

  virtual OpenResult Open(const std::string& path, OpenMode mode) = 0;

  // Positioned transfers. Return the number of bytes moved, or -1 on failure.
  virtual std::ptrdiff_t ReadAtStart(FileHandle file, std::span<std::uint8_t> buffer) = 0;
  virtual std::ptrdiff_t WriteAt(FileHandle file, std::size_t offset,
                                 std::span<const std::uint8_t> bytes) = 0;
  std::ptrdiff_t WriteAtStart(FileHandle file, std::span<const std::uint8_t> bytes) {
    return WriteAt(file, 0, bytes);
  }

  // False when the system reports a failure on close. Releases the change lock either way.
  virtual bool Close(FileHandle file) = 0;

  // A path as this system writes it to its users (the portable code's '/' are '\' on Windows).
  virtual std::string ShownPath(const std::string& path) = 0;
  // What a user does to be allowed to change a file the system denies them, as a clause that
  // follows a semicolon.
  virtual std::string_view ElevationAdvice() = 0;
};

}  // namespace platform
