#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace settings {

inline constexpr std::size_t kSettingsRecordSize = 590;
inline constexpr std::int32_t kSupportedVersion = 25;
inline constexpr char kSettingsFileName[] = "zok.zok";
inline constexpr std::size_t kTextFieldSize = 255;
inline constexpr std::size_t kMaxTextLength = kTextFieldSize - 1;  // room for the NUL

// Typed handles on the record's fields; the offset is the whole identity of a field.
struct Int32Field {
  std::size_t offset;
};
struct ColorField {
  std::size_t offset;
};
struct TextField {
  std::size_t offset;
};
struct RawField {
  std::size_t offset;
  std::size_t size;
};

namespace fields {
inline constexpr Int32Field Version{0};
inline constexpr Int32Field CPUUpdate{4};
inline constexpr Int32Field MemUpdate{8};
inline constexpr Int32Field MemFree{12};
inline constexpr Int32Field FreePhysLimit{16};
inline constexpr Int32Field CPULimit{20};
inline constexpr Int32Field Delay{24};
inline constexpr RawField Preserved28{28, 4};
inline constexpr Int32Field PhysSndLimit{32};
inline constexpr Int32Field VirtSndLimit{36};
inline constexpr Int32Field SoundMode{40};
inline constexpr TextField WAVFile{44};
inline constexpr Int32Field LogEnabled{299};
inline constexpr TextField LogFile{303};
inline constexpr RawField Preserved558{558, 12};
inline constexpr ColorField BackColor{570};
inline constexpr ColorField TextColor{574};
inline constexpr ColorField LowColor{578};
inline constexpr ColorField MedColor{582};
inline constexpr ColorField HighColor{586};
}  // namespace fields

// The monitor's settings as the packed little-endian 590-byte image of the file's start.
class SettingsRecord {
 public:
  using Image = std::array<std::uint8_t, kSettingsRecordSize>;

  Image& Bytes() { return bytes_; }
  const Image& Bytes() const { return bytes_; }

  std::int32_t Get(Int32Field field) const;
  void Set(Int32Field field, std::int32_t value);

  std::uint32_t Get(ColorField field) const;
  void Set(ColorField field, std::uint32_t value);

  // The bytes before the first NUL, or all 255 bytes when there is none.
  std::string Get(TextField field) const;
  // Stores the text and one NUL, leaving the rest of the field as it was. A text longer than
  // MaxTextLength is refused (false) and nothing is written.
  bool Set(TextField field, std::string_view text);

 private:
  Image bytes_{};
};

}  // namespace settings
