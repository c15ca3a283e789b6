/*
 * Opens a document by handing its path to xdg-open as the sole argument.
 */
#include "platform/XdgDocumentOpener.h"

#include "platform/PosixCommandLauncher.h"

namespace platform {

void XdgDocumentOpener::OpenDocument(const std::string& path) {
  PosixCommandLauncher().Launch("xdg-open", {path});
}

}  // namespace platform
