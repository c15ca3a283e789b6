/*
 * The path travels as one argument, so spaces in it need no quoting.
 */
#include "platform/posix/XdgDocumentOpener.h"

#include "platform/posix/PosixCommandLauncher.h"

namespace platform {

void XdgDocumentOpener::OpenDocument(const std::string& path) {
  PosixCommandLauncher().Launch("xdg-open", {path});
}

}  // namespace platform
