#pragma once

#include <QIcon>
#include <QPixmap>
#include <string>

namespace qt {

// The picture of that name from the program's compiled-in resources; null when there is none.
QPixmap Picture(const std::string& name);

// A bitmap button's glyph: the picture holds the normal image on its left half and the one shown
// while the button is disabled on its right half.
QIcon ButtonGlyph(const std::string& name);

}  // namespace qt
