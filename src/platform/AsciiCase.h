#pragma once

#include <algorithm>
#include <string_view>

namespace platform {

// Only the letters A to Z: names and words of the program's own are ASCII, and a text in the
// system's code page must not change its other bytes.
constexpr char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace platform
