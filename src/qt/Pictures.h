#pragma once

#include <QIcon>
#include <QPixmap>
#include <string>

namespace qt {

// Every picture is drawn twice: at its own size, and at twice that size under the name with "@2x"
// added, for screens with two or more device pixels to a logical one.

// The picture of that name for the screens the application shows on, at its logical size; null
// when there is none.
QPixmap Picture(const std::string& name);

// A bitmap button's glyph, in both sizes: each picture holds the normal image on its left half and
// the one shown while the button is disabled on its right half.
QIcon ButtonGlyph(const std::string& name);

// The application's icon, in both sizes.
QIcon ApplicationIcon();

}  // namespace qt
