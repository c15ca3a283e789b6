#pragma once

class QScreen;
class QWidget;

namespace qt {

// Moves a window to the middle of the screen's area that windows may take, frame included where
// the window manager has added one by then.
void CentreOnScreen(QWidget& window, const QScreen& screen);

}  // namespace qt
