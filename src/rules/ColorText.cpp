#include "rules/ColorText.h"

#include "rules/HexDigits.h"

namespace rules {

std::string ColorText(std::uint32_t color) {
  std::string text = "#";
  for (int shift = 0; shift <= 16; shift += 8) {
    const unsigned channel = (color >> shift) & 0xFFu;
    text += HexDigitChar(channel >> 4);
    text += HexDigitChar(channel);
  }
  return text;
}

std::optional<std::uint32_t> ParseColorText(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  std::uint32_t rgb = 0;
  for (const char c : text.substr(1)) {
    const std::optional<unsigned> digit = HexDigitValue(c);
    if (!digit) return std::nullopt;
    rgb = rgb << 4 | *digit;
  }
  // "#rrggbb" reads red first; the record keeps red lowest.
  return (rgb >> 16 & 0xFFu) | (rgb & 0xFF00u) | (rgb & 0xFFu) << 16;
}

}  // namespace rules
