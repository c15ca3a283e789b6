/*
 * Reads and writes single fields inside the record's byte image. Numbers and colours pass through
 * two little-endian helpers, so the layout does not depend on the machine's byte order, while
 * texts are NUL-terminated bytes in fixed-size fields. Each setter changes only the bytes it
 * stores, so the rest of the image keeps its content.
 */
#include "settings/SettingsRecord.h"

#include <algorithm>
#include <cassert>

namespace settings {

namespace {

std::uint32_t ReadLittleEndian32(const SettingsRecord::Image& bytes, std::size_t offset) {
  assert(offset + 4 <= bytes.size());
  // Assembled byte by byte because fields may lie at unaligned offsets, such as LogEnabled at 299.
  // The bytes 19 00 00 00 in hexadecimal give 25.
  return static_cast<std::uint32_t>(bytes[offset]) | static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

void WriteLittleEndian32(SettingsRecord::Image& bytes, std::size_t offset, std::uint32_t value) {
  assert(offset + 4 <= bytes.size());
  for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

std::int32_t SettingsRecord::Get(Int32Field field) const {
  return static_cast<std::int32_t>(ReadLittleEndian32(bytes_, field.offset));
}

void SettingsRecord::Set(Int32Field field, std::int32_t value) {
  WriteLittleEndian32(bytes_, field.offset, static_cast<std::uint32_t>(value));
}

std::uint32_t SettingsRecord::Get(ColorField field) const {
  return ReadLittleEndian32(bytes_, field.offset);
}

void SettingsRecord::Set(ColorField field, std::uint32_t value) {
  WriteLittleEndian32(bytes_, field.offset, value);
}

std::string SettingsRecord::Get(TextField field) const {
  assert(field.offset + kTextFieldSize <= bytes_.size());
  const auto begin = bytes_.begin() + field.offset;
  const auto end = std::find(begin, begin + kTextFieldSize, std::uint8_t{0});
  return std::string(begin, end);
}

bool SettingsRecord::Set(TextField field, std::string_view text) {
  assert(field.offset + kTextFieldSize <= bytes_.size());
  // The longest accepted text, 254 bytes, puts its NUL at index 254, the field's last byte. One
  // byte more would push the NUL into the following field.
  if (text.size() > kMaxTextLength) return false;
  // Only the text and its NUL: the rest of the field keeps whatever an older text left there.
  const auto begin = bytes_.begin() + field.offset;
  std::transform(text.begin(), text.end(), begin, [](char c) { return static_cast<std::uint8_t>(c); });
  begin[text.size()] = 0;
  return true;
}

}  // namespace settings
