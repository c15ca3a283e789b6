#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cli {

// A value as a line of the settings text holds it. Most values stand as they are. One that begins
// or ends with a blank, begins with a double quote or holds a control character is written in
// double quotes, with \\, \", \t, \n, \r and \xHH inside them; bytes from 0x80 up stay as they
// are, since they are the text's own characters.
std::string WrittenValue(std::string_view value);

// The value after a line's "=" read back: in double quotes, with the escapes above and only blanks
// around the quotes; otherwise everything after the "=" but the blanks around it.
struct ReadValue {
  std::optional<std::string> value;
  std::string fault;  // why there is no value
};
ReadValue ReadWrittenValue(std::string_view afterEquals);

}  // namespace cli
