#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace toolkit {

// The text an edit holds after a user's change from `before` to `after`, when the user may type
// at most `maxLength` characters (0: no limit). Deleting is always allowed, and text longer than
// the limit that the program put there stays whole; only the inserted part is cut.
std::string LimitTypedText(std::string_view before, std::string_view after, std::size_t maxLength);

}  // namespace toolkit
