#include "fieldrules/SettingDescriptions.h"

#include <algorithm>
#include <cstdint>

#include "fieldrules/Blanks.h"
#include "platform/AsciiCase.h"
#include "rules/ColorText.h"
#include "rules/NumberRules.h"

namespace fieldrules {
namespace {

using settings::SettingsRecord;
using Refusal = std::optional<std::string>;

// A switch's words, on first; the sound modes' words at their stored modes.
constexpr std::array<std::string_view, 2> kSwitchWords{"on", "off"};
constexpr std::array<std::string_view, 3> kSoundWords{"off", "default", "wav"};
static_assert(kSoundOff == 0 && kSoundDefault == 1 && kSoundWav == 2, "the sound words are at their modes");

// Each kind's text form and rule; the rows of the table choose theirs by their kind.
struct KindRule {
  SettingKind kind;
  std::string (*value)(const SettingsRecord& record, const SettingDescription& setting);
  Refusal (*store)(SettingsRecord& record, const SettingDescription& setting, std::string_view value,
                   const MachineMegabytes& machine);
  std::string (*accepted)(const SettingDescription& setting);  // none where the words say it
  std::span<const std::string_view> words;
};

std::int32_t Number(const SettingsRecord& record, const SettingDescription& setting) {
  return record.Get(settings::Int32Field{setting.offset});
}

// The refusal of a typed number, in the dialog's words with the range added.
std::string NumberRefusal(const EntryCheck& check, const std::string& range) {
  if (check.verdict == EntryCheck::Verdict::NotANumber) return kNotANumberText;
  return std::string(kNotPositiveText) + " (" + range + ")";
}

// "expected on or off", "expected off, default or wav".
std::string ExpectedWords(std::span<const std::string_view> words) {
  std::string text = "expected ";
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += i + 1 == words.size() ? " or " : ", ";
    text += words[i];
  }
  return text;
}

std::string ListedWords(std::span<const std::string_view> words) {
  std::string text;
  for (const std::string_view word : words) text += (text.empty() ? "" : ", ") + std::string(word);
  return text;
}

// The place of a word in the list.
std::optional<std::int32_t> WordIndex(std::span<const std::string_view> words, std::string_view value) {
  const std::string_view word = WithoutBlanks(value);
  const auto found = std::find_if(words.begin(), words.end(), [word](std::string_view known) {
    return platform::SameIgnoringAsciiCase(word, known);
  });
  if (found == words.end()) return std::nullopt;
  return static_cast<std::int32_t>(found - words.begin());
}

std::string CountValue(const SettingsRecord& record, const SettingDescription& setting) {
  return rules::DecimalText(Number(record, setting));
}
Refusal StoreCount(SettingsRecord& record, const SettingDescription& setting, std::string_view value,
                   const MachineMegabytes&) {
  const EntryCheck check = CheckCountEntry(WithoutBlanks(value), setting.count);
  if (check.verdict != EntryCheck::Verdict::Accepted) {
    return NumberRefusal(
        check, "from 1 to " + rules::DecimalText(setting.count.maximum) + " " + std::string(setting.unit));
  }
  record.Set(setting.count.field, check.value);
  return std::nullopt;
}
std::string CountAccepted(const SettingDescription& setting) {
  const std::string upTo = setting.count.maximum == kLargestCount
                               ? "1 and up"
                               : "1 to " + rules::DecimalText(setting.count.maximum);
  return std::string(setting.unit) + ", " + upTo;
}

std::string MegabytesValue(const SettingsRecord& record, const SettingDescription& setting) {
  return rules::DecimalText(rules::BytesToMB(Number(record, setting)));
}
Refusal StoreMegabytes(SettingsRecord& record, const SettingDescription& setting, std::string_view value,
                       const MachineMegabytes& machine) {
  const std::uint32_t total = machine.Total(setting.megabytes.total);
  const EntryCheck check = CheckMegabyteEntry(WithoutBlanks(value), total);
  if (check.verdict != EntryCheck::Verdict::Accepted) {
    return NumberRefusal(check, "from 1 to " + rules::DecimalText(MegabyteBound(total)) + " " +
                                    std::string(setting.unit) + " on this machine");
  }
  record.Set(setting.megabytes.field, rules::MBToBytes(check.value));
  return std::nullopt;
}
std::string MegabytesAccepted(const SettingDescription& setting) {
  const char* total = setting.megabytes.total == MemoryTotal::Physical ? "memory" : "page file";
  return std::string(setting.unit) + ", 1 to the machine's " + total + ", at most " +
         rules::DecimalText(kLargestStorableMB);
}

std::string SwitchValue(const SettingsRecord& record, const SettingDescription& setting) {
  // Any non-zero value is on.
  return std::string(kSwitchWords[Number(record, setting) != 0 ? 0 : 1]);
}
Refusal StoreSwitch(SettingsRecord& record, const SettingDescription& setting, std::string_view value,
                    const MachineMegabytes&) {
  const std::optional<std::int32_t> word = WordIndex(kSwitchWords, value);
  if (!word) return ExpectedWords(kSwitchWords);
  record.Set(settings::Int32Field{setting.offset}, *word == 0 ? 1 : 0);
  return std::nullopt;
}

std::string SoundValue(const SettingsRecord& record, const SettingDescription& setting) {
  // The dialog shows every mode but off and the default sound as the WAV file.
  const std::int32_t mode = Number(record, setting);
  const std::int32_t shown = mode == kSoundOff ? kSoundOff : SoundModeSwitchedOn(mode);
  return std::string(kSoundWords[static_cast<std::size_t>(shown)]);
}
Refusal StoreSound(SettingsRecord& record, const SettingDescription& setting, std::string_view value,
                   const MachineMegabytes&) {
  const std::optional<std::int32_t> mode = WordIndex(kSoundWords, value);
  if (!mode) return ExpectedWords(kSoundWords);
  record.Set(settings::Int32Field{setting.offset}, *mode);
  return std::nullopt;
}
std::string PathValue(const SettingsRecord& record, const SettingDescription& setting) {
  return record.Get(settings::TextField{setting.offset});
}
Refusal StorePath(SettingsRecord& record, const SettingDescription& setting, std::string_view value,
                  const MachineMegabytes&) {
  if (!FitsTextField(value)) return kPathTooLongText;
  // A path comes from a script or a text file here, where a line break in it is a fault of the
  // text rather than a file's name; the monitor is never given such a path.
  if (value.find_first_of(std::string_view("\0\r\n", 3)) != std::string_view::npos) {
    return "a path cannot hold a line break or a NUL";
  }
  record.Set(settings::TextField{setting.offset}, value);
  return std::nullopt;
}
std::string PathAccepted(const SettingDescription&) {
  return "a path of at most " + rules::DecimalText(settings::kMaxTextLength) + " bytes";
}

std::string ColorValue(const SettingsRecord& record, const SettingDescription& setting) {
  return rules::ColorText(record.Get(settings::ColorField{setting.offset}));
}
Refusal StoreColor(SettingsRecord& record, const SettingDescription& setting, std::string_view value,
                   const MachineMegabytes&) {
  const std::optional<std::uint32_t> color = rules::ParseColorText(WithoutBlanks(value));
  if (!color) return "expected a colour as #rrggbb";
  record.Set(settings::ColorField{setting.offset}, *color);
  return std::nullopt;
}
std::string ColorAccepted(const SettingDescription&) {
  return "#rrggbb";
}

constexpr std::array kKindRules{
    KindRule{SettingKind::Count, CountValue, StoreCount, CountAccepted, {}},
    KindRule{SettingKind::Megabytes, MegabytesValue, StoreMegabytes, MegabytesAccepted, {}},
    KindRule{SettingKind::Switch, SwitchValue, StoreSwitch, nullptr, kSwitchWords},
    KindRule{SettingKind::SoundSource, SoundValue, StoreSound, nullptr, kSoundWords},
    KindRule{SettingKind::Path, PathValue, StorePath, PathAccepted, {}},
    KindRule{SettingKind::Color, ColorValue, StoreColor, ColorAccepted, {}},
};

constexpr bool RulesInKindOrder() {
  for (std::size_t i = 0; i < kKindRules.size(); ++i) {
    if (static_cast<std::size_t>(kKindRules[i].kind) != i) return false;
  }
  return true;
}
static_assert(RulesInKindOrder(), "each kind's rule is found at its kind");

const KindRule& RuleOf(SettingKind kind) {
  return kKindRules[static_cast<std::size_t>(kind)];
}

}  // namespace

std::string SettingDescription::Value(const SettingsRecord& record) const {
  return RuleOf(kind).value(record, *this);
}

Refusal SettingDescription::Store(SettingsRecord& record, std::string_view value,
                                  const MachineMegabytes& machine) const {
  SettingsRecord changed = record;
  if (Refusal refusal = RuleOf(kind).store(changed, *this, value, machine)) return refusal;
  if (Value(changed) != Value(record)) record = changed;
  return std::nullopt;
}

std::string SettingDescription::Accepted() const {
  const KindRule& rule = RuleOf(kind);
  return rule.accepted != nullptr ? rule.accepted(*this) : ListedWords(rule.words);
}

std::span<const std::string_view> SettingDescription::Words() const {
  return RuleOf(kind).words;
}

}  // namespace fieldrules
