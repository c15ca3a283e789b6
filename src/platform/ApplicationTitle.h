#pragma once

#include <string>
#include <string_view>

namespace platform {

// The title a program is known by: its executable's file name without directory, cut before
// the first '.', with every character after the first in lower case ("/x/SETUP.EXE" gives "Setup").
std::string ApplicationTitle(std::string_view executablePath);

}  // namespace platform
