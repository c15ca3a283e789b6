#pragma once

#include "platform/DocumentOpener.h"

namespace platform {

// Opens documents with xdg-open, the desktop's own choice of program, found on PATH.
class XdgDocumentOpener : public DocumentOpener {
 public:
  void OpenDocument(const std::string& path) override;
};

}  // namespace platform
