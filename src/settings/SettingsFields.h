/*
 * Builds one compile-time table of the record's fields, with name, offset, size and kind, and
 * checks during compilation that the rows cover the record exactly. The type of a handle selects
 * the Describe overload, which fixes the row's kind and size. A row that is missing, out of file
 * order or of the wrong size stops the build.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "settings/SettingsRecord.h"

namespace settings {

// Int32 and Color both take four bytes and differ only in meaning. Raw marks bytes for which
// SettingsRecord has no Get or Set.
enum class FieldKind { Int32, Color, Text, Raw };

// One row of the record's layout.
struct FieldInfo {
  std::string_view name;
  std::size_t offset;
  std::size_t size;
  FieldKind kind;
};

namespace detail {
constexpr FieldInfo Describe(std::string_view name, Int32Field field) {
  return {name, field.offset, 4, FieldKind::Int32};
}
constexpr FieldInfo Describe(std::string_view name, ColorField field) {
  return {name, field.offset, 4, FieldKind::Color};
}
constexpr FieldInfo Describe(std::string_view name, TextField field) {
  return {name, field.offset, kTextFieldSize, FieldKind::Text};
}
// The one handle that brings its own size, since raw stretches differ in length: 4 bytes at 28, 12
// at 558.
constexpr FieldInfo Describe(std::string_view name, RawField field) {
  return {name, field.offset, field.size, FieldKind::Raw};
}
}  // namespace detail

// Every field in file order, built from the typed handles so that the two cannot disagree.
inline constexpr std::array kSettingsFields{
    detail::Describe("Version", fields::Version),
    detail::Describe("CPUUpdate", fields::CPUUpdate),
    detail::Describe("MemUpdate", fields::MemUpdate),
    detail::Describe("MemFree", fields::MemFree),
    detail::Describe("FreePhysLimit", fields::FreePhysLimit),
    detail::Describe("CPULimit", fields::CPULimit),
    detail::Describe("Delay", fields::Delay),
    detail::Describe("Preserved28", fields::Preserved28),
    detail::Describe("PhysSndLimit", fields::PhysSndLimit),
    detail::Describe("VirtSndLimit", fields::VirtSndLimit),
    detail::Describe("SoundMode", fields::SoundMode),
    detail::Describe("WAVFile", fields::WAVFile),
    detail::Describe("LogEnabled", fields::LogEnabled),
    detail::Describe("LogFile", fields::LogFile),
    detail::Describe("Preserved558", fields::Preserved558),
    detail::Describe("BackColor", fields::BackColor),
    detail::Describe("TextColor", fields::TextColor),
    detail::Describe("LowColor", fields::LowColor),
    detail::Describe("MedColor", fields::MedColor),
    detail::Describe("HighColor", fields::HighColor),
};

namespace detail {
// True when the fields follow one another from byte 0 to the end of the record, packed.
constexpr bool FieldsTileTheRecord() {
  // The offset at which the next row must start. After WAVFile it is 44 + 255 = 299, so LogEnabled
  // has to begin there although 299 is not a multiple of four.
  std::size_t next = 0;
  for (const FieldInfo& field : kSettingsFields) {
    // An empty row would not move the expected offset and so would slip through the comparison
    // alone.
    if (field.offset != next || field.size == 0) return false;
    next += field.size;
  }
  return next == kSettingsRecordSize;
}
}  // namespace detail

static_assert(detail::FieldsTileTheRecord(), "the fields must cover the record without gap or overlap");
// The tiling check would also accept a record that grew together with its fields; this pins the
// length itself.
static_assert(kSettingsRecordSize == 590);

}  // namespace settings
