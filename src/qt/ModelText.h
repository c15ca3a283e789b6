#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace qt {

// Text as the control model and the settings record keep it: bytes in the locale's 8-bit encoding,
// so that a path shows as the file system names it and goes back unchanged.
inline QString ToQString(std::string_view text) {
  return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToModelText(const QString& text) {
  return text.toLocal8Bit().toStdString();
}

}  // namespace qt
