#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz_test {

// Stops the run with a message; libFuzzer then keeps the input that broke the rule.
[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "rule broken: %s\n", what.c_str());
  std::abort();
}

// Text as a C string literal, so that blanks, control characters and high bytes show in a message.
inline std::string Quoted(std::string_view text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte >= 32 && byte < 127) {
      quoted += c;
    } else {
      quoted += "\\x";
      quoted += hex[byte >> 4];
      quoted += hex[byte & 15];
    }
  }
  return quoted + '"';
}

}  // namespace fuzz_test
