#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "fieldrules/FieldRules.h"
#include "settings/SettingsRecord.h"

namespace cli {

// What a setting's value means, and so how it is written and which rule checks it.
enum class SettingKind { Count, Megabytes, Switch, SoundSource, Path, Color };

// A setting that can be read and changed by name: the record's field name, its kind and the rule
// behind it. The version and the reserved ranges are not among them.
struct NamedSetting {
  std::string_view name;
  SettingKind kind;
  std::size_t offset;
  fieldrules::CountEntry count{};
  fieldrules::MegabyteEntry megabytes{};
};

// Every named setting in file order.
std::span<const NamedSetting> NamedSettings();

// The setting of that name, regardless of case.
const NamedSetting* FindSetting(std::string_view name);

// Why a name that FindSetting does not know is refused: a field that is not for changing, or none.
std::string NotASettingReason(std::string_view name);

// The value as `show` writes it: seconds, percent and megabytes as whole numbers, "on"/"off",
// "off"/"default"/"wav" for the sounds, paths as they stand, colours as "#rrggbb".
std::string ValueText(const settings::SettingsRecord& record, const NamedSetting& setting);

// Checks a value with the dialog's rules and stores it in the record; the reason when refused, and
// then the record is untouched. A value that means what the record already holds leaves its bytes
// as they are.
std::optional<std::string> StoreValue(settings::SettingsRecord& record, const NamedSetting& setting,
                                      std::string_view value, const fieldrules::MachineMegabytes& machine);

}  // namespace cli
