#include "qt/Pictures.h"

#include <QGuiApplication>
#include <QImage>

#include "qt/CompiledPictures.h"

namespace qt {
namespace {

constexpr qreal kFineRatio = 2.0;

// The pixels were decoded when the program was built: the image only points at them.
QPixmap Drawn(const std::string& name, qreal ratio) {
  for (const CompiledPicture& picture : CompiledPictures()) {
    if (picture.name != name || picture.ratio != ratio) continue;
    const QImage image(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                       picture.width * static_cast<int>(sizeof *picture.pixels),
                       picture.transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
  }
  return {};
}

// The ratios the pictures are drawn for; Qt picks among them by the screen's ratio.
constexpr qreal kRatios[] = {1.0, kFineRatio};

}  // namespace

QPixmap Picture(const std::string& name) {
  if (qApp->devicePixelRatio() > 1.0) {
    const QPixmap fine = Drawn(name, kFineRatio);
    if (!fine.isNull()) return fine;
  }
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
