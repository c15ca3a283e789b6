#include "qt/Pictures.h"

namespace qt {

QPixmap Picture(const std::string& name) {
  return QPixmap(QStringLiteral(":/assets/%1.xpm").arg(QString::fromStdString(name)));
}

QIcon ButtonGlyph(const std::string& name) {
  const QPixmap both = Picture(name);
  if (both.isNull()) return {};
  const int half = both.width() / 2;
  QIcon glyph;
  glyph.addPixmap(both.copy(0, 0, half, both.height()), QIcon::Normal);
  glyph.addPixmap(both.copy(half, 0, half, both.height()), QIcon::Disabled);
  return glyph;
}

}  // namespace qt
