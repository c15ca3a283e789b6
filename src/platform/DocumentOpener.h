#pragma once

#include <string>

namespace platform {

// Opens a document with the program the system associates with it, as a double click would.
// Whether that worked is deliberately not reported: callers ignore it.
class DocumentOpener {
 public:
  virtual ~DocumentOpener() = default;
  // A relative path is taken from the current directory.
  virtual void OpenDocument(const std::string& path) = 0;
};

}  // namespace platform
