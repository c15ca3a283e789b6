/*
 * Turns XPM text into 32-bit pixels and derives further images by cropping, padding and scaling.
 * DecodeXpm reads the header with Words and Number, builds a palette through ColorDefinition and
 * Color, then looks up each pixel's characters in it. The parsing helpers report bad text as
 * nullopt, which DecodeXpm turns into an empty image. The other image functions leave their source
 * untouched and return a new image, empty when the request does not fit.
 */
#include "win32/XpmImage.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/AsciiCase.h"

namespace win32 {
namespace {

// Bounds well above the program's pictures, so that a broken header cannot ask for a huge image.
constexpr int kLargestSide = 1024;
constexpr int kMostColors = 4096;
constexpr int kMostCharsPerPixel = 4;

constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t kTransparent = 0;

// The words are views into the caller's text and must not outlive it. A run of blanks counts as
// one separator, so no word is empty.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    at = text.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) break;
    // After the last word find_first_of gives npos, which min cuts back to the text's length.
    const std::size_t end = std::min(text.find_first_of(" \t", at), text.size());
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

// The whole word has to be used up: "16x" is refused, as is a value too large for int. A minus
// sign does pass, so callers check the lower bound themselves.
std::optional<int> Number(std::string_view word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

std::optional<unsigned> HexDigits(std::string_view digits) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<std::uint32_t> Color(std::string_view value) {
  if (platform::SameIgnoringAsciiCase(value, "None")) return kTransparent;
  if (value.size() < 2 || value.front() != '#') return std::nullopt;
  const std::string_view digits = value.substr(1);
  const std::optional<unsigned> rgb = digits.size() <= 8 ? HexDigits(digits) : std::nullopt;
  if (!rgb) return std::nullopt;
  if (digits.size() == 6) return kOpaque | *rgb;
  if (digits.size() == 3) {
    // Multiplying by 0x11 doubles a hex digit, 0x8 becoming 0x88, so "#F80" gives 0xFFFF8800.
    const auto channel = [&](int shift) { return ((*rgb >> shift) & 0xFu) * 0x11u; };
    return kOpaque | (channel(8) << 16) | (channel(4) << 8) | channel(0);
  }
  return std::nullopt;
}

// The colour for the "c" (colour display) key of a colour line's definition.
std::optional<std::uint32_t> ColorDefinition(std::string_view definition) {
  const std::vector<std::string_view> words = Words(definition);
  // Keys stand at even positions with their value after them: in "m white c #F00" the key at 2
  // takes word 3. A key without a value is passed over.
  for (std::size_t i = 0; i + 1 < words.size(); i += 2) {
    if (words[i] == "c") return Color(words[i + 1]);
  }
  return std::nullopt;
}

}  // namespace

PixelImage DecodeXpm(std::span<const char* const> lines) {
  if (lines.empty() || lines[0] == nullptr) return {};
  const std::vector<std::string_view> values = Words(lines[0]);
  // Words after the fourth are accepted and ignored.
  if (values.size() < 4) return {};
  const std::optional<int> width = Number(values[0]);
  const std::optional<int> height = Number(values[1]);
  const std::optional<int> colors = Number(values[2]);
  const std::optional<int> charsPerPixel = Number(values[3]);
  if (!width || !height || !colors || !charsPerPixel || *width <= 0 || *height <= 0 ||
      *width > kLargestSide || *height > kLargestSide || *colors <= 0 || *colors > kMostColors ||
      *charsPerPixel <= 0 || *charsPerPixel > kMostCharsPerPixel) {
    return {};
  }
  const auto cpp = static_cast<std::size_t>(*charsPerPixel);
  // A header of "2 3 4 1" needs 1 + 4 + 3 = 8 strings; surplus strings at the end are not read.
  if (lines.size() < 1 + static_cast<std::size_t>(*colors) + static_cast<std::size_t>(*height)) return {};

  std::map<std::string_view, std::uint32_t> palette;
  for (int i = 0; i < *colors; ++i) {
    const char* line = lines[1 + static_cast<std::size_t>(i)];
    if (line == nullptr) return {};
    const std::string_view text(line);
    if (text.size() < cpp) return {};
    // The pixel code is cut off by length before the rest is split into words, because a blank can
    // itself be part of a code.
    const std::optional<std::uint32_t> color = ColorDefinition(text.substr(cpp));
    if (!color) return {};
    // The key is a view into the caller's string, valid throughout this call. A code defined twice
    // keeps its later colour.
    palette[text.substr(0, cpp)] = *color;
  }

  PixelImage image;
  image.width = *width;
  image.height = *height;
  image.pixels.reserve(static_cast<std::size_t>(*width) * static_cast<std::size_t>(*height));
  for (int y = 0; y < *height; ++y) {
    const char* line = lines[1 + static_cast<std::size_t>(*colors) + static_cast<std::size_t>(y)];
    if (line == nullptr) return {};
    const std::string_view row(line);
    // A row may be longer than needed, and its tail is ignored; a shorter one would run out of
    // codes.
    if (row.size() < cpp * static_cast<std::size_t>(*width)) return {};
    for (int x = 0; x < *width; ++x) {
      const auto found = palette.find(row.substr(cpp * static_cast<std::size_t>(x), cpp));
      if (found == palette.end()) return {};
      image.pixels.push_back(found->second);
    }
  }
  return image;
}

PixelImage Columns(const PixelImage& image, int left, int width) {
  if (left < 0 || width <= 0 || left + width > image.width) return {};
  PixelImage part;
  part.width = width;
  part.height = image.height;
  part.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    for (int x = left; x < left + width; ++x) part.pixels.push_back(image.At(x, y));
  }
  return part;
}

PixelImage WithEmptyColumns(const PixelImage& image, int columns) {
  // Zero columns are allowed and give a plain copy.
  if (image.Empty() || columns < 0) return {};
  PixelImage wider;
  wider.width = image.width + columns;
  wider.height = image.height;
  wider.pixels.reserve(static_cast<std::size_t>(wider.width) * static_cast<std::size_t>(wider.height));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) wider.pixels.push_back(image.At(x, y));
    wider.pixels.insert(wider.pixels.end(), static_cast<std::size_t>(columns), kTransparent);
  }
  return wider;
}

PixelImage Resized(const PixelImage& image, int width, int height) {
  if (image.Empty() || width <= 0 || height <= 0) return {};
  PixelImage resized;
  resized.width = width;
  resized.height = height;
  resized.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    // Multiplying before dividing keeps the fraction until the end, and rounding down keeps the
    // index below the source height. Going from 4 rows to 2 takes rows 0 and 2; from 2 to 4 takes
    // 0, 0, 1, 1.
    const int fromY = y * image.height / height;
    for (int x = 0; x < width; ++x) resized.pixels.push_back(image.At(x * image.width / width, fromY));
  }
  return resized;
}

}  // namespace win32
