#pragma once

#include <windows.h>

#include <string>

#include "win32/XpmImage.h"

namespace win32 {

// The picture of that name, decoded from the XPM text compiled into the program; empty when there is
// none of that name.
PixelImage Picture(const std::string& name);

// A bitmap button's glyph holds the normal image on its left half and the one shown while the button
// is disabled on its right half.
PixelImage ButtonGlyph(const std::string& name, bool enabled);

// An icon showing the image at the given size; null for an empty image. The caller destroys it.
HICON CreateIconOf(const PixelImage& image, int width, int height);

}  // namespace win32
