#pragma once

#include <string>
#include <string_view>

namespace platform {

// Lowers, in place, every letter of a name after its first character, as the system knows letters.
using LowerAfterFirst = void (*)(std::string& name);

// ASCII letters only: a name's bytes may be UTF-8, whose multi-byte sequences must stay intact.
void LowerAsciiAfterFirst(std::string& name);

// The title a program is known by: its executable's file name without directory, cut before
// the first '.', with every letter after the first lowered by `lower` ("/x/SETUP.EXE" gives "Setup").
std::string ApplicationTitle(std::string_view executablePath, LowerAfterFirst lower);

}  // namespace platform
