#pragma once

#include <string_view>

namespace fieldrules {

// The blanks an editor or a script leaves around a name or a value: spaces and tabs.
inline constexpr std::string_view kBlanks = " \t";

constexpr std::string_view WithoutBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace fieldrules
