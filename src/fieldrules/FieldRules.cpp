#include "fieldrules/FieldRules.h"

#include <algorithm>

#include "rules/NumberRules.h"

namespace fieldrules {

MachineMegabytes MachineMegabytes::Of(const std::optional<platform::MemoryStatus>& memory) {
  if (!memory) return {kLargestStorableMB, kLargestStorableMB, false};
  return {rules::TotalBytesToMB(memory->totalPhys), rules::TotalBytesToMB(memory->totalPageFile)};
}

EntryCheck CheckCountEntry(std::string_view text, const CountEntry& entry) {
  const std::optional<std::int32_t> value = rules::ParseInteger(text);
  if (!value) return {EntryCheck::Verdict::NotANumber};
  if (*value < 1 || *value > entry.maximum) return {EntryCheck::Verdict::OutOfRange, *value};
  return {EntryCheck::Verdict::Accepted, *value};
}

std::int32_t MegabyteBound(std::uint32_t totalMB) {
  return static_cast<std::int32_t>(std::min(totalMB, kLargestStorableMB));
}

EntryCheck CheckMegabyteEntry(std::string_view text, std::uint32_t totalMB) {
  const std::optional<std::int32_t> value = rules::ParseInteger(text);
  if (!value) return {EntryCheck::Verdict::NotANumber};
  const std::int32_t bound = MegabyteBound(totalMB);
  if (*value < 1 || *value > bound) return {EntryCheck::Verdict::OutOfRange, bound};
  return {EntryCheck::Verdict::Accepted, *value};
}

bool FitsTextField(std::string_view path) {
  return path.size() <= settings::kMaxTextLength;
}

std::int32_t SoundModeSwitchedOn(std::int32_t stored) {
  return stored == kSoundDefault ? kSoundDefault : kSoundWav;
}

std::string ColorText(std::uint32_t color) {
  static const char hex[] = "0123456789abcdef";
  std::string text = "#";
  for (int shift = 0; shift <= 16; shift += 8) {
    const unsigned channel = (color >> shift) & 0xFFu;
    text += hex[channel >> 4];
    text += hex[channel & 15];
  }
  return text;
}

std::optional<std::uint32_t> ParseColorText(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  std::uint32_t rgb = 0;
  for (const char c : text.substr(1)) {
    const char lower = static_cast<char>(c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c);
    std::uint32_t digit = 0;
    if (lower >= '0' && lower <= '9') {
      digit = static_cast<std::uint32_t>(lower - '0');
    } else if (lower >= 'a' && lower <= 'f') {
      digit = static_cast<std::uint32_t>(lower - 'a' + 10);
    } else {
      return std::nullopt;
    }
    rgb = rgb << 4 | digit;
  }
  // "#rrggbb" reads red first; the record keeps red lowest.
  return (rgb >> 16 & 0xFFu) | (rgb & 0xFF00u) | (rgb & 0xFFu) << 16;
}

}  // namespace fieldrules
