#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rules {

// A colour keeps red in the lowest byte, then green, then blue; the top byte is no channel.
constexpr std::uint32_t ColorChannels(std::uint32_t color) {
  return color & 0xFFFFFFu;
}

// "#rrggbb", red first, in lower case.
std::string ColorText(std::uint32_t color);
// "#rrggbb" in either case; nothing else.
std::optional<std::uint32_t> ParseColorText(std::string_view text);

}  // namespace rules
