#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace qt {

// A picture decoded when the program was built: rows from the top, each pixel 0xAARRGGBB.
struct CompiledPicture {
  std::string_view name;
  int ratio;  // device pixels to a logical one it is drawn for
  int width;
  int height;
  bool transparent;  // whether any pixel may be transparent
  const std::uint32_t* pixels;
};

// Every picture of the program, made at build time from the XPM files in assets/.
std::span<const CompiledPicture> CompiledPictures();

}  // namespace qt
