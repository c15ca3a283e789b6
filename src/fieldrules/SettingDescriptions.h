#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "fieldrules/FieldRules.h"
#include "settings/SettingsFields.h"

namespace fieldrules {

// What a setting's value means, and so how it is written and which rule checks it.
enum class SettingKind { Count, Megabytes, Switch, SoundSource, Path, Color };

// One setting that can be read and changed by name: its field in the record and the field's
// name, its kind and unit, its text form and its rule. The version and the reserved ranges are
// not settings.
struct SettingDescription {
  std::string_view name;
  std::size_t offset;
  SettingKind kind;
  std::string_view unit;      // what a number counts in: "seconds", "percent", "megabytes"; else empty
  CountEntry count{};         // the rule of a count
  MegabyteEntry megabytes{};  // the rule of a megabyte limit

  // The value as text: numbers in the setting's unit, "on" or "off", "off", "default" or "wav"
  // as the dialog shows the sound mode, a path as it stands, a colour as "#rrggbb".
  std::string Value(const settings::SettingsRecord& record) const;

  // Checks a value with the dialog's rules and stores it; the reason when refused, and then the
  // record is untouched. Blanks around a number, a word or a colour are ignored; a path is taken
  // as it stands. A value that means what the record already holds leaves its bytes as they are.
  std::optional<std::string> Store(settings::SettingsRecord& record, std::string_view value,
                                   const MachineMegabytes& machine) const;

  // What it accepts, for help texts: "seconds, 1 and up", "on, off".
  std::string Accepted() const;

  // The words it takes, in the order of their stored values; none for numbers, paths and colours.
  std::span<const std::string_view> Words() const;
};

namespace detail {

// The record layout's own name for the field, so that a setting cannot be named otherwise.
constexpr std::string_view FieldName(std::size_t offset) {
  for (const settings::FieldInfo& field : settings::kSettingsFields) {
    if (field.offset == offset) return field.name;
  }
  throw "no field of the record starts there";
}

constexpr SettingDescription Count(settings::Int32Field field, std::int32_t maximum, std::string_view unit) {
  return {FieldName(field.offset), field.offset, SettingKind::Count, unit, {field, maximum}, {}};
}
constexpr SettingDescription Megabytes(settings::Int32Field field, MemoryTotal total) {
  return {FieldName(field.offset), field.offset, SettingKind::Megabytes, "megabytes", {}, {field, total}};
}
constexpr SettingDescription Switch(settings::Int32Field field) {
  return {FieldName(field.offset), field.offset, SettingKind::Switch, {}, {}, {}};
}
constexpr SettingDescription SoundSource(settings::Int32Field field) {
  return {FieldName(field.offset), field.offset, SettingKind::SoundSource, {}, {}, {}};
}
constexpr SettingDescription Path(settings::TextField field) {
  return {FieldName(field.offset), field.offset, SettingKind::Path, {}, {}, {}};
}
constexpr SettingDescription Color(settings::ColorField field) {
  return {FieldName(field.offset), field.offset, SettingKind::Color, {}, {}, {}};
}

}  // namespace detail

// Every setting, in file order. Adding one: its field in the record, then its row here.
inline constexpr std::array kSettingDescriptions{
    detail::Count(settings::fields::CPUUpdate, kLargestCount, "seconds"),
    detail::Count(settings::fields::MemUpdate, kLargestCount, "seconds"),
    detail::Switch(settings::fields::MemFree),
    detail::Megabytes(settings::fields::FreePhysLimit, MemoryTotal::Physical),
    detail::Count(settings::fields::CPULimit, kLargestPercent, "percent"),
    detail::Count(settings::fields::Delay, kLargestCount, "seconds"),
    detail::Megabytes(settings::fields::PhysSndLimit, MemoryTotal::Physical),
    detail::Megabytes(settings::fields::VirtSndLimit, MemoryTotal::PageFile),
    detail::SoundSource(settings::fields::SoundMode),
    detail::Path(settings::fields::WAVFile),
    detail::Switch(settings::fields::LogEnabled),
    detail::Path(settings::fields::LogFile),
    detail::Color(settings::fields::BackColor),
    detail::Color(settings::fields::TextColor),
    detail::Color(settings::fields::LowColor),
    detail::Color(settings::fields::MedColor),
    detail::Color(settings::fields::HighColor),
};

inline std::span<const SettingDescription> SettingDescriptions() {
  return kSettingDescriptions;
}

namespace detail {

// True when the rows are every field of the record but the version and the reserved ranges, in
// file order.
constexpr bool DescribesEveryChangeableField() {
  std::size_t row = 0;
  for (const settings::FieldInfo& field : settings::kSettingsFields) {
    if (field.name == "Version" || field.kind == settings::FieldKind::Raw) continue;
    if (row == kSettingDescriptions.size() || kSettingDescriptions[row].offset != field.offset) return false;
    ++row;
  }
  return row == kSettingDescriptions.size();
}

constexpr const SettingDescription& Described(settings::Int32Field field) {
  for (const SettingDescription& setting : kSettingDescriptions) {
    if (setting.offset == field.offset) return setting;
  }
  throw "the field is no setting";
}

}  // namespace detail

static_assert(detail::DescribesEveryChangeableField(), "every setting of the record is described once");

// The rules of the dialog's numeric entries, as the table gives them.
namespace entries {
inline constexpr CountEntry MemUpdate = detail::Described(settings::fields::MemUpdate).count;
inline constexpr CountEntry CPUUpdate = detail::Described(settings::fields::CPUUpdate).count;
inline constexpr CountEntry Delay = detail::Described(settings::fields::Delay).count;
inline constexpr CountEntry CPULimit = detail::Described(settings::fields::CPULimit).count;
inline constexpr MegabyteEntry FreePhysLimit = detail::Described(settings::fields::FreePhysLimit).megabytes;
inline constexpr MegabyteEntry PhysSndLimit = detail::Described(settings::fields::PhysSndLimit).megabytes;
inline constexpr MegabyteEntry VirtSndLimit = detail::Described(settings::fields::VirtSndLimit).megabytes;
}  // namespace entries

}  // namespace fieldrules
