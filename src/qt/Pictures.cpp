#include "qt/Pictures.h"

#include <QGuiApplication>
#include <QImageReader>

namespace qt {
namespace {

constexpr qreal kFineRatio = 2.0;

QPixmap Drawn(const std::string& name, qreal ratio) {
  const QString suffix = ratio == kFineRatio ? QStringLiteral("@2x") : QString();
  // Every picture is XPM, which Qt decodes itself. Saying so keeps Qt from loading each of its
  // image-format plugins to guess the format from the content.
  QImageReader reader(QStringLiteral(":/assets/%1%2.xpm").arg(QString::fromStdString(name), suffix), "xpm");
  reader.setAutoDetectImageFormat(false);
  QPixmap pixmap = QPixmap::fromImage(reader.read());
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

// The ratios the pictures are drawn for; Qt picks among them by the screen's ratio.
constexpr qreal kRatios[] = {1.0, kFineRatio};

}  // namespace

QPixmap Picture(const std::string& name) {
  const QPixmap fine = Drawn(name, kFineRatio);
  if (qApp->devicePixelRatio() > 1.0 && !fine.isNull()) return fine;
  return Drawn(name, 1.0);
}

QIcon ButtonGlyph(const std::string& name) {
  QIcon glyph;
  for (const qreal ratio : kRatios) {
    const QPixmap both = Drawn(name, ratio);
    if (both.isNull()) continue;
    const int half = both.width() / 2;
    QPixmap normal = both.copy(0, 0, half, both.height());
    QPixmap disabled = both.copy(half, 0, half, both.height());
    normal.setDevicePixelRatio(ratio);
    disabled.setDevicePixelRatio(ratio);
    glyph.addPixmap(normal, QIcon::Normal);
    glyph.addPixmap(disabled, QIcon::Disabled);
  }
  return glyph;
}

QIcon ApplicationIcon() {
  QIcon icon;
  for (const qreal ratio : kRatios) {
    // As the window's icon both sizes serve as they are: a task bar may want the larger one.
    QPixmap drawn = Drawn("app_icon", ratio);
    drawn.setDevicePixelRatio(1.0);
    if (!drawn.isNull()) icon.addPixmap(drawn);
  }
  return icon;
}

}  // namespace qt
