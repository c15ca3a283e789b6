#pragma once

#include <string>

namespace platform {

// The system's own sentence for an error code, in the ANSI code page, without its full stop and
// line end.
std::string SystemErrorText(unsigned long code);

}  // namespace platform
