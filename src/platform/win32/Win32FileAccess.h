#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/FileAccess.h"

namespace platform {

// File access through Win32 calls. Paths are text in the ANSI code page with '/' between folders,
// the form the portable code splits and joins; '\' is taken too. The change lock is LockFileEx's,
// on a byte far beyond the end of the file.
class Win32FileAccess : public FileAccess {
 public:
  // From GetModuleFileNameW; empty when the system cannot tell. A character the code page cannot
  // hold is shown as '?': Open takes a path in the executable's folder in that form and opens it by
  // the folder's own name, which never leaves this class.
  std::string ExecutablePath() override;
  // A path given in UTF-16, such as a command line's, as the portable code is to name it: its
  // shown form, which Open takes for the path itself.
  std::string NameWidePath(const std::wstring& path);
  // Shares reading and writing with other programs, as the monitor keeps the file open too.
  OpenResult Open(const std::string& path, OpenMode mode) override;
  std::ptrdiff_t ReadAtStart(FileHandle file, std::span<std::uint8_t> buffer) override;
  std::ptrdiff_t WriteAt(FileHandle file, std::size_t offset, std::span<const std::uint8_t> bytes) override;
  bool Close(FileHandle file) override;
  // With '\' between folders.
  std::string ShownPath(const std::string& path) override;
  std::string_view ElevationAdvice() override;

 private:
  std::wstring WideFilePath(const std::string& path) const;

  std::vector<std::pair<std::string, std::wstring>> namedPaths_;  // shown form, wide path
};

}  // namespace platform
