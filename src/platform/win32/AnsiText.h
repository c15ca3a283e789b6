#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// On Windows the program's narrow text is in the system's ANSI code page (CP_ACP): the record's
// paths are stored that way, since the monitor reads them so. These convert it to and from the
// UTF-16 that the wide Win32 calls take.

// Every byte sequence converts; bytes that the code page does not define become its default character.
std::wstring WideFromAnsi(std::string_view ansi);

// The text in the code page, or nullopt when some character has no exact form there. No
// best-fit substitutes: "Ā" is refused rather than turned into "A", which could name another file.
std::optional<std::string> AnsiFromWide(std::wstring_view wide);

// The text in the code page with '?' for every character that has no exact form there: for showing
// a name, never for naming a file ('?' is in no file's name).
std::string AnsiShownFromWide(std::wstring_view wide);

}  // namespace platform
