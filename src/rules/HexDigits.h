#pragma once

#include <optional>

namespace rules {

// One hexadecimal digit, in either case.
constexpr std::optional<unsigned> HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
  return std::nullopt;
}

// The digit of a value from 0 to 15, as the program writes it: lower case.
constexpr char HexDigitChar(unsigned value) {
  return "0123456789abcdef"[value & 15u];
}

}  // namespace rules
