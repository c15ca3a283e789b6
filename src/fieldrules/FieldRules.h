#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/SystemInfo.h"
#include "settings/SettingsRecord.h"

namespace fieldrules {

// The refusals, in the dialog's words.
inline constexpr char kNotANumberText[] = "The value you have typed doesn't seem to be a valid number !";
inline constexpr char kNotPositiveText[] =
    "The value you have typed doesn't seem to be a positive valid number !";
inline constexpr char kPathTooLongText[] =
    "The path of the chosen file is too long (more than 254 characters). Please choose a file with a "
    "shorter path.";
inline constexpr char kPathNotRepresentableText[] =
    "The path of the chosen file contains characters that the zok.zok file cannot hold. Please choose a "
    "file with another path.";

inline constexpr std::int32_t kLargestCount = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int32_t kLargestPercent = 100;
// 2048 MB and more do not fit the record's signed 32-bit byte counts.
inline constexpr std::uint32_t kLargestStorableMB = 2047;

// The stored sound modes: off, the system's default sound, or the WAV file.
inline constexpr std::int32_t kSoundOff = 0;
inline constexpr std::int32_t kSoundDefault = 1;
inline constexpr std::int32_t kSoundWav = 2;

// A count entry: seconds or percent, accepted from 1 to its maximum.
struct CountEntry {
  settings::Int32Field field;
  std::int32_t maximum;
};

// The machine total that bounds a megabyte entry.
enum class MemoryTotal { Physical, PageFile };

// A megabyte entry: typed in whole megabytes, stored in bytes, bounded by a machine total.
struct MegabyteEntry {
  settings::Int32Field field;
  MemoryTotal total;
};

// The machine's totals in whole megabytes. A machine that cannot tell its memory bounds nothing
// below what the record can hold, so that no entry becomes impossible to leave.
struct MachineMegabytes {
  std::uint32_t physical = 0;
  std::uint32_t pageFile = 0;
  bool known = true;

  static MachineMegabytes Of(const std::optional<platform::MemoryStatus>& memory);
  std::uint32_t Total(MemoryTotal which) const {
    return which == MemoryTotal::Physical ? physical : pageFile;
  }
};

// How a typed value fared. For a megabyte entry out of range, `value` is the bound the dialog puts
// back into the entry.
struct EntryCheck {
  enum class Verdict { Accepted, NotANumber, OutOfRange };
  Verdict verdict;
  std::int32_t value = 0;
};

EntryCheck CheckCountEntry(std::string_view text, const CountEntry& entry);

// The highest megabyte value an entry takes on a machine with this total.
std::int32_t MegabyteBound(std::uint32_t totalMB);
EntryCheck CheckMegabyteEntry(std::string_view text, std::uint32_t totalMB);

// A path fits the record's 255-byte text field with room for its NUL.
bool FitsTextField(std::string_view path);

// Switching the sounds on keeps the default sound; every other stored mode means the WAV file.
std::int32_t SoundModeSwitchedOn(std::int32_t stored);

}  // namespace fieldrules
