/*
 * Turns setting names and typed values into fields of a settings record, and fields back into
 * text. A constant table ties each name to a kind, an offset and, for numbers, the entry that
 * limits it. FindSetting picks a row, StoreValue checks and writes through it, and ValueText reads
 * through it. The kind decides which field type the offset is used as, so the two must agree in
 * every row.
 */
#include "cli/NamedSettings.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "rules/NumberRules.h"
#include "settings/SettingsFields.h"

namespace cli {
namespace {

namespace entries = fieldrules::entries;
namespace fields = settings::fields;
using fieldrules::EntryCheck;

// Fills the count entry and leaves the megabyte entry empty; Megabytes does the reverse and Other
// leaves both empty. Code must look at the kind before it reads either entry.
constexpr NamedSetting Count(std::string_view name, fieldrules::CountEntry entry) {
  return {name, SettingKind::Count, entry.field.offset, entry, {}};
}
constexpr NamedSetting Megabytes(std::string_view name, fieldrules::MegabyteEntry entry) {
  return {name, SettingKind::Megabytes, entry.field.offset, {}, entry};
}
constexpr NamedSetting Other(std::string_view name, SettingKind kind, std::size_t offset) {
  return {name, kind, offset, {}, {}};
}

// The array lasts as long as the program, so the pointers from FindSetting and the span from
// NamedSettings stay valid.
constexpr std::array kSettings{
    Count("CPUUpdate", entries::CPUUpdate),
    Count("MemUpdate", entries::MemUpdate),
    Other("MemFree", SettingKind::Switch, fields::MemFree.offset),
    Megabytes("FreePhysLimit", entries::FreePhysLimit),
    Count("CPULimit", entries::CPULimit),
    Count("Delay", entries::Delay),
    Megabytes("PhysSndLimit", entries::PhysSndLimit),
    Megabytes("VirtSndLimit", entries::VirtSndLimit),
    Other("SoundMode", SettingKind::SoundSource, fields::SoundMode.offset),
    Other("WAVFile", SettingKind::Path, fields::WAVFile.offset),
    Other("LogEnabled", SettingKind::Switch, fields::LogEnabled.offset),
    Other("LogFile", SettingKind::Path, fields::LogFile.offset),
    Other("BackColor", SettingKind::Color, fields::BackColor.offset),
    Other("TextColor", SettingKind::Color, fields::TextColor.offset),
    Other("LowColor", SettingKind::Color, fields::LowColor.offset),
    Other("MedColor", SettingKind::Color, fields::MedColor.offset),
    Other("HighColor", SettingKind::Color, fields::HighColor.offset),
};

// A word's position is the number stored in the record: "off" is 0, "default" 1 and "wav" 2.
// Reordering them would change what gets written.
constexpr std::array<std::string_view, 3> kSoundWords{"off", "default", "wav"};
constexpr std::string_view kOn = "on";
constexpr std::string_view kOff = "off";

// Folds only the ASCII letters, whatever the locale, and needs equal lengths: "wavfile" matches
// "WAVFile", but "wav" does not.
bool SameWord(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

std::string SoundWord(std::int32_t mode) {
  // The dialog shows every mode but off and the default sound as the WAV file.
  if (mode == fieldrules::kSoundOff) return std::string(kSoundWords[0]);
  // The result serves as an index into the three words, so it must stay below 3; the array access
  // does not check it.
  return std::string(kSoundWords[static_cast<std::size_t>(fieldrules::SoundModeSwitchedOn(mode))]);
}

// The unit is worked out from the maximum alone: one equal to kLargestPercent means percent, any
// other means seconds. A new count in seconds therefore needs a different maximum.
std::string CountRange(const NamedSetting& setting) {
  const bool percent = setting.count.maximum == fieldrules::kLargestPercent;
  return "from 1 to " + rules::DecimalText(setting.count.maximum) + (percent ? " percent" : " seconds");
}

// The refusal of a typed number, in the dialog's words with the range added.
std::string NumberRefusal(const EntryCheck& check, const std::string& range) {
  // Callers have already ruled out Accepted, so every verdict but NotANumber gets the second text,
  // the one that carries the range.
  if (check.verdict == EntryCheck::Verdict::NotANumber) return fieldrules::kNotANumberText;
  return std::string(fieldrules::kNotPositiveText) + " (" + range + ")";
}

// Each case checks the value before it writes and returns the reason on refusal, or nothing once
// the field is set.
std::optional<std::string> StoreAny(settings::SettingsRecord& record, const NamedSetting& setting,
                                    std::string_view value, const fieldrules::MachineMegabytes& machine) {
  const settings::Int32Field number{setting.offset};
  switch (setting.kind) {
    case SettingKind::Count: {
      const EntryCheck check = fieldrules::CheckCountEntry(value, setting.count);
      if (check.verdict != EntryCheck::Verdict::Accepted) return NumberRefusal(check, CountRange(setting));
      record.Set(number, check.value);
      return std::nullopt;
    }
    case SettingKind::Megabytes: {
      // The limit depends on the machine: the entry says which total applies, and the refusal
      // quotes the bound derived from that total.
      const std::uint32_t total = machine.Total(setting.megabytes.total);
      const EntryCheck check = fieldrules::CheckMegabyteEntry(value, total);
      if (check.verdict != EntryCheck::Verdict::Accepted) {
        return NumberRefusal(check, "from 1 to " + rules::DecimalText(fieldrules::MegabyteBound(total)) +
                                        " megabytes on this machine");
      }
      // The user types megabytes but the record holds bytes; ValueText converts back with
      // BytesToMB.
      record.Set(number, rules::MBToBytes(check.value));
      return std::nullopt;
    }
    case SettingKind::Switch:
      if (!SameWord(value, kOn) && !SameWord(value, kOff)) return "expected on or off";
      record.Set(number, SameWord(value, kOn) ? 1 : 0);
      return std::nullopt;
    case SettingKind::SoundSource: {
      const auto word = std::find_if(kSoundWords.begin(), kSoundWords.end(),
                                     [value](std::string_view known) { return SameWord(value, known); });
      if (word == kSoundWords.end()) return "expected off, default or wav";
      // The index of the matched word is the stored mode, so "WAV" in any case stores 2.
      record.Set(number, static_cast<std::int32_t>(word - kSoundWords.begin()));
      return std::nullopt;
    }
    case SettingKind::Path:
      if (!fieldrules::FitsTextField(value)) return fieldrules::kPathTooLongText;
      // Such a path could not come back through the text form that `show` writes.
      if (value.find_first_of(std::string_view("\0\r\n", 3)) != std::string_view::npos) {
        return "a path cannot hold a line break or a NUL";
      }
      record.Set(settings::TextField{setting.offset}, value);
      return std::nullopt;
    case SettingKind::Color: {
      const std::optional<std::uint32_t> color = fieldrules::ParseColorText(value);
      if (!color) return "expected a colour as #rrggbb";
      record.Set(settings::ColorField{setting.offset}, *color);
      return std::nullopt;
    }
  }
  return "unknown kind of setting";
}

}  // namespace

std::span<const NamedSetting> NamedSettings() {
  return kSettings;
}

const NamedSetting* FindSetting(std::string_view name) {
  const auto found = std::find_if(kSettings.begin(), kSettings.end(), [name](const NamedSetting& setting) {
    return SameWord(setting.name, name);
  });
  return found == kSettings.end() ? nullptr : &*found;
}

// Meant for a name FindSetting did not find, as a changeable one would also be said here to be
// fixed. A field of the record gives "X" cannot be changed; anything else gives unknown setting
// "X".
std::string NotASettingReason(std::string_view name) {
  const bool isField =
      std::any_of(settings::kSettingsFields.begin(), settings::kSettingsFields.end(),
                  [name](const settings::FieldInfo& field) { return SameWord(field.name, name); });
  return (isField ? "\"" : "unknown setting \"") + std::string(name) +
         (isField ? "\" cannot be changed" : "\"");
}

// The number is read for every kind, but the path and colour cases ignore it and read the same
// offset as their own field type.
std::string ValueText(const settings::SettingsRecord& record, const NamedSetting& setting) {
  const std::int32_t number = record.Get(settings::Int32Field{setting.offset});
  switch (setting.kind) {
    case SettingKind::Count:
      return rules::DecimalText(number);
    case SettingKind::Megabytes:
      return rules::DecimalText(rules::BytesToMB(number));
    case SettingKind::Switch:
      // Any number but 0 reads as on, while StoreAny writes just 1 or 0.
      return std::string(number != 0 ? kOn : kOff);
    case SettingKind::SoundSource:
      return SoundWord(number);
    case SettingKind::Path:
      return record.Get(settings::TextField{setting.offset});
    case SettingKind::Color:
      return fieldrules::ColorText(record.Get(settings::ColorField{setting.offset}));
  }
  return {};
}

std::optional<std::string> StoreValue(settings::SettingsRecord& record, const NamedSetting& setting,
                                      std::string_view value, const fieldrules::MachineMegabytes& machine) {
  settings::SettingsRecord changed = record;
  if (std::optional<std::string> refusal = StoreAny(changed, setting, value, machine)) return refusal;
  // Values are compared as shown, not as stored, so setting what is already shown keeps the exact
  // old number. A switch holding 5 shows "on"; assigning "on" puts 1 in the copy, the texts match,
  // and the record keeps its 5.
  if (ValueText(changed, setting) != ValueText(record, setting)) record = changed;
  return std::nullopt;
}

}  // namespace cli
