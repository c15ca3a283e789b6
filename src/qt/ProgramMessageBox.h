#pragma once

#include <QString>
#include <string>

#include "platform/MessageBoxPort.h"

namespace qt {

// Shows one of the program's message boxes modally, centred on the screen, and tells how it
// was closed. The plain box carries the application's title as its caption.
platform::BoxResult ShowProgramMessage(platform::BoxKind kind, const std::string& text,
                                       const QString& applicationTitle);

}  // namespace qt
