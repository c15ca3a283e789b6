#pragma once

#include <string>

namespace platform {

// Every letter of the ANSI code page after the first character lowered, as the system lowers them;
// a double-byte first character is skipped whole. The Windows form of the title's lowering.
void LowerCodePageAfterFirst(std::string& name);

}  // namespace platform
