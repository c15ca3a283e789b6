#pragma once

#include <string>

namespace platform {

// The running program's executable as the system names it; empty when the system cannot tell.
std::wstring ModulePath();

}  // namespace platform
