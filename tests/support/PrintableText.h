#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace test_support {

// The text in double quotes with control and non-ASCII bytes as \xNN, for test names and messages.
inline std::string Printable(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      out += c;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    }
  }
  return out + '"';
}

}  // namespace test_support
