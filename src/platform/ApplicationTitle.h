#pragma once

#include <string>
#include <string_view>

namespace platform {

// The title a program is known by: its executable's file name without directory, cut before
// the first '.', with every letter after the first in lower case ("/x/SETUP.EXE" gives "Setup").
// On Windows that is every letter of the ANSI code page; elsewhere only the ASCII letters, so that
// the bytes of UTF-8 characters are kept as they are.
std::string ApplicationTitle(std::string_view executablePath);

}  // namespace platform
