#include "qt/Pictures.h"

#include <QImageReader>

namespace qt {

QPixmap Picture(const std::string& name) {
  // Every picture is XPM, which Qt decodes itself. Saying so keeps Qt from loading each of its
  // image-format plugins to guess the format from the content.
  QImageReader reader(QStringLiteral(":/assets/%1.xpm").arg(QString::fromStdString(name)), "xpm");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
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
