#include "qt/KeyRepeat.h"

#include <QGuiApplication>

// After Qt: X11's headers define macros that clash with Qt's names.
#include <X11/XKBlib.h>

namespace qt {

void RepeatHeldKeysWithoutReleases() {
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->display() == nullptr) return;
  // Without the keyboard extension the pairs stay, and Qt's own recognition is all there is.
  Bool supported = False;
  XkbSetDetectableAutoRepeat(x11->display(), True, &supported);
}

}  // namespace qt
