#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace win32 {

// A picture as plain pixels, rows from the top, each pixel 0xAARRGGBB with an alpha of either 0
// (transparent) or 255.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  bool Empty() const { return pixels.empty(); }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Decodes an XPM picture from the strings of its C array: values, colours, then pixel rows. Colours
// are "#RRGGBB", "#RGB" or "None". Anything malformed gives an empty image.
PixelImage DecodeXpm(std::span<const char* const> lines);

// The columns [left, left + width) of an image; empty when they are not all inside it.
PixelImage Columns(const PixelImage& image, int left, int width);

// The image with that many transparent columns added on its right.
PixelImage WithEmptyColumns(const PixelImage& image, int columns);

// The image drawn at another size, each pixel taken from the nearest source pixel.
PixelImage Resized(const PixelImage& image, int width, int height);

}  // namespace win32
