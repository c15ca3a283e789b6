#include "fieldrules/FieldRules.h"

#include <algorithm>

#include "rules/NumberRules.h"

namespace fieldrules {

MachineMegabytes MachineMegabytes::Of(const std::optional<platform::MemoryStatus>& memory) {
  if (!memory) return {kLargestStorableMB, kLargestStorableMB, false};
  return {rules::TotalBytesToMB(memory->totalPhys), rules::TotalBytesToMB(memory->totalPageFile)};
}

// With a maximum of 100, the numbers 0 and 101 are out of range and 100 is accepted. Out of range,
// the typed number is returned.
EntryCheck CheckCountEntry(std::string_view text, const CountEntry& entry) {
  const std::optional<std::int32_t> value = rules::ParseInteger(text);
  if (!value) return {EntryCheck::Verdict::NotANumber};
  if (*value < 1 || *value > entry.maximum) return {EntryCheck::Verdict::OutOfRange, *value};
  return {EntryCheck::Verdict::Accepted, *value};
}

// Taking the minimum before the cast keeps the result within a signed 32-bit value: a total of
// 4096 gives 2047, 512 stays 512.
std::int32_t MegabyteBound(std::uint32_t totalMB) {
  return static_cast<std::int32_t>(std::min(totalMB, kLargestStorableMB));
}

EntryCheck CheckMegabyteEntry(std::string_view text, std::uint32_t totalMB) {
  const std::optional<std::int32_t> value = rules::ParseInteger(text);
  if (!value) return {EntryCheck::Verdict::NotANumber};
  const std::int32_t bound = MegabyteBound(totalMB);
  // Returns the bound, not the typed number as CheckCountEntry does. A total of 0 makes the bound
  // 0, so every number is refused.
  if (*value < 1 || *value > bound) return {EntryCheck::Verdict::OutOfRange, bound};
  return {EntryCheck::Verdict::Accepted, *value};
}

bool FitsTextField(std::string_view path) {
  return path.size() <= settings::kMaxTextLength;
}

std::int32_t SoundModeSwitchedOn(std::int32_t stored) {
  return stored == kSoundDefault ? kSoundDefault : kSoundWav;
}

}  // namespace fieldrules
