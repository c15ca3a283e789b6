#include "qt/CentreOnScreen.h"

#include <QScreen>
#include <QWidget>

namespace qt {

void CentreOnScreen(QWidget& window, const QScreen& screen) {
  const QSize frame = window.frameGeometry().size();  // without a frame yet where the window manager adds it
  window.move(screen.availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
}

}  // namespace qt
