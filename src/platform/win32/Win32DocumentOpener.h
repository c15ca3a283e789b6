#pragma once

#include "platform/DocumentOpener.h"

namespace platform {

// Opens a document through the shell's "open" verb, as a double click in Explorer would.
class Win32DocumentOpener : public DocumentOpener {
 public:
  // The path is text in the ANSI code page.
  void OpenDocument(const std::string& path) override;
};

}  // namespace platform
