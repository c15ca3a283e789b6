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

enum class HexLetters { Lower, Upper };

// The digit of a value from 0 to 15: in lower case as the program writes colours and escapes, in
// upper case where a character's code point is named ("U+00E9").
constexpr char HexDigitChar(unsigned value, HexLetters letters = HexLetters::Lower) {
  return (letters == HexLetters::Lower ? "0123456789abcdef" : "0123456789ABCDEF")[value & 15u];
}

}  // namespace rules
