#pragma once

#include <QColor>
#include <cstdint>

namespace qt {

// Colours as the control model keeps them: red in the lowest byte, then green, then blue. The top
// byte is not a colour channel and is not shown.
inline QColor ToQColor(std::uint32_t value) {
  return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                static_cast<int>((value >> 16) & 0xFFu));
}

inline std::uint32_t ToColorValue(const QColor& color) {
  const QColor rgb = color.toRgb();
  return static_cast<std::uint32_t>(rgb.red()) | (static_cast<std::uint32_t>(rgb.green()) << 8) |
         (static_cast<std::uint32_t>(rgb.blue()) << 16);
}

}  // namespace qt
