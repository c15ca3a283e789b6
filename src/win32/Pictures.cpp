#include "win32/Pictures.h"

#include <cstring>
#include <iterator>
#include <map>
#include <span>
#include <string_view>

// The XPM files are C arrays of strings; they are compiled in as they are.
#include "abort_glyph.xpm"
#include "app_icon.xpm"
#include "color_glyph.xpm"
#include "file_glyph.xpm"
#include "home_page_glyph.xpm"
#include "ok_glyph.xpm"

namespace win32 {
namespace {

struct NamedXpm {
  std::string_view name;
  std::span<const char* const> lines;
};

const NamedXpm kPictures[] = {
    {"abort_glyph", abort_glyph},         {"app_icon", app_icon},
    {"color_glyph", color_glyph},         {"file_glyph", file_glyph},
    {"home_page_glyph", home_page_glyph}, {"ok_glyph", ok_glyph},
};

// A top-down 32-bit colour bitmap, and the monochrome mask that marks its transparent pixels.
struct IconBitmaps {
  HBITMAP colour = nullptr;
  HBITMAP mask = nullptr;
  ~IconBitmaps() {
    if (colour != nullptr) DeleteObject(colour);
    if (mask != nullptr) DeleteObject(mask);
  }
};

}  // namespace

PixelImage Picture(const std::string& name) {
  // Each picture is decoded the first time it is asked for, and kept: the window needs its glyphs
  // again whenever a button is enabled or disabled.
  static std::map<std::string_view, PixelImage> decoded;
  for (const NamedXpm& picture : kPictures) {
    if (picture.name != name) continue;
    auto found = decoded.find(picture.name);
    if (found == decoded.end()) found = decoded.emplace(picture.name, DecodeXpm(picture.lines)).first;
    return found->second;
  }
  return {};
}

PixelImage ButtonGlyph(const std::string& name, bool enabled) {
  const PixelImage both = Picture(name);
  const int half = both.width / 2;
  return Columns(both, enabled ? 0 : half, half);
}

HICON CreateIconOf(const PixelImage& image, int width, int height) {
  const PixelImage shown = Resized(image, width, height);
  if (shown.Empty()) return nullptr;

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // rows from the top, as the image has them
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  IconBitmaps bitmaps;
  bitmaps.colour = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmaps.colour == nullptr || bits == nullptr) return nullptr;
  // Transparent pixels are black in the colour bitmap, so that the mask alone decides them.
  auto* colour = static_cast<std::uint32_t*>(bits);
  for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
    colour[i] = (shown.pixels[i] & 0xFF000000u) != 0 ? shown.pixels[i] : 0;
  }

  // Monochrome rows are padded to whole 16-bit words; a set bit is a transparent pixel.
  const int stride = (width + 15) / 16 * 2;
  std::vector<BYTE> maskBits(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height), 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if ((shown.At(x, y) & 0xFF000000u) == 0)
        maskBits[static_cast<std::size_t>(y * stride + x / 8)] |= static_cast<BYTE>(0x80 >> (x % 8));
    }
  }
  bitmaps.mask = CreateBitmap(width, height, 1, 1, maskBits.data());
  if (bitmaps.mask == nullptr) return nullptr;

  ICONINFO icon{};
  icon.fIcon = TRUE;
  icon.hbmMask = bitmaps.mask;
  icon.hbmColor = bitmaps.colour;
  return CreateIconIndirect(&icon);  // copies both bitmaps
}

}  // namespace win32
