// Decoding the program's XPM pictures, and cutting and scaling the result.

#include <gtest/gtest.h>

#include <vector>

#include "win32/Pictures.h"
#include "win32/XpmImage.h"

namespace win32_test {
namespace {

using win32::DecodeXpm;
using win32::PixelImage;

// Feeds small XPM pictures, written as arrays of strings, to the decoder and compares the
// resulting pixels, which lie row by row from the top left. Malformed pictures must give an empty
// image. The cutting, widening and scaling functions are then checked on decoded pictures, and the
// last test looks up the program's own pictures by name and compares their button halves with
// plain column cuts.
constexpr std::uint32_t kNone = 0;
// Pixels are 0xAARRGGBB: opaque colors have FF on top, while a transparent pixel is 0 throughout.
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGrey = 0xFF808080;

// The header reads width 3, height 2, 3 colors, 2 characters per pixel, so a row has 6 characters:
// "rr..gg" is red, transparent, grey. The short form #888 doubles each digit to 888888, which
// differs from kGrey.
TEST(DecodeXpm, ReadsColorsTransparencyAndPixelsOfSeveralCharacters) {
  const char* const picture[] = {"3 2 3 2", ".. c None", "rr c #FF0000", "gg c #888", "rr..gg", "ggrr.."};
  const PixelImage image = DecodeXpm(picture);
  ASSERT_EQ(image.width, 3);
  ASSERT_EQ(image.height, 2);
  EXPECT_EQ(image.pixels, (std::vector<std::uint32_t>{kRed, kNone, 0xFF888888, 0xFF888888, kRed, kNone}));
}

// The first x is the pixel's code; the color is the value after the key c, wherever that key
// stands among the others.
TEST(DecodeXpm, TakesTheColorKeyAmongOthers) {
  const char* const picture[] = {"1 1 1 1", "x s shadow c #808080 m black", "x"};
  EXPECT_EQ(DecodeXpm(picture).pixels, std::vector<std::uint32_t>{kGrey});
}

struct MalformedCase {
  const char* name;
  // A vector, so that a case can have no lines at all or fewer than its header promises.
  std::vector<const char*> lines;
};

void PrintTo(const MalformedCase& c, std::ostream* os) {
  *os << c.name;
}

class MalformedXpmTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedXpmTest, GivesAnEmptyImage) {
  EXPECT_TRUE(DecodeXpm(GetParam().lines).Empty());
}

INSTANTIATE_TEST_SUITE_P(
    DecodeXpm, MalformedXpmTest,
    ::testing::Values(MalformedCase{"NoLines", {}}, MalformedCase{"NullLine", {nullptr}},
                      MalformedCase{"TooFewValues", {"1 1 1", "x c #000000", "x"}},
                      MalformedCase{"NotANumber", {"1 one 1 1", "x c #000000", "x"}},
                      MalformedCase{"ZeroWidth", {"0 1 1 1", "x c #000000", ""}},
                      MalformedCase{"HugeSides", {"100000 100000 1 1", "x c #000000", "x"}},
                      MalformedCase{"NoCharactersPerPixel", {"1 1 1 0", "x c #000000", "x"}},
                      MalformedCase{"ColorLinesMissing", {"1 1 2 1", "x c #000000"}},
                      MalformedCase{"PixelRowsMissing", {"1 2 1 1", "x c #000000", "x"}},
                      MalformedCase{"ColorByName", {"1 1 1 1", "x c red", "x"}},
                      MalformedCase{"BadHexDigits", {"1 1 1 1", "x c #12345G", "x"}},
                      MalformedCase{"NoColorKey", {"1 1 1 1", "x m black", "x"}},
                      MalformedCase{"ShortPixelRow", {"2 1 1 1", "x c #000000", "x"}},
                      MalformedCase{"UnknownPixel", {"1 1 1 1", "x c #000000", "y"}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// The arguments are the first column and the number of columns. A range that leaves the image
// gives an empty image and is not trimmed: columns 3 and 4 of a picture 4 wide yield nothing,
// although column 3 exists.
TEST(Columns, CutsOutTheColumnsAskedForAndNothingOutside) {
  const char* const picture[] = {"4 1 2 1", "r c #FF0000", "g c #808080", "rrgg"};
  const PixelImage image = DecodeXpm(picture);
  EXPECT_EQ(win32::Columns(image, 2, 2).pixels, (std::vector<std::uint32_t>{kGrey, kGrey}));
  EXPECT_EQ(win32::Columns(image, 2, 2).width, 2);
  EXPECT_TRUE(win32::Columns(image, 3, 2).Empty());
  EXPECT_TRUE(win32::Columns(image, -1, 2).Empty());
}

// The padding goes at the end of each row, not after the last one, so both rows become red, none,
// none. An empty image stays empty, whatever the number of columns added.
TEST(WithEmptyColumns, AddsTransparentColumnsOnTheRight) {
  const char* const picture[] = {"1 2 1 1", "r c #FF0000", "r", "r"};
  const PixelImage wider = win32::WithEmptyColumns(DecodeXpm(picture), 2);
  EXPECT_EQ(wider.width, 3);
  EXPECT_EQ(wider.pixels, (std::vector<std::uint32_t>{kRed, kNone, kNone, kRed, kNone, kNone}));
  EXPECT_TRUE(win32::WithEmptyColumns(PixelImage{}, 2).Empty());
}

// Rounding x * 2 / 3 down for a width of 3 gives source columns 0, 0, 1, hence red, red, none. For
// a width of 4 each source column appears twice, and the single row is repeated for the second
// one.
TEST(Resized, TakesEachPixelFromTheNearestSourcePixel) {
  const char* const picture[] = {"2 1 2 1", "r c #FF0000", ". c None", "r."};
  const PixelImage doubled = win32::Resized(DecodeXpm(picture), 4, 2);
  EXPECT_EQ(doubled.pixels, (std::vector<std::uint32_t>{kRed, kRed, kNone, kNone, kRed, kRed, kNone, kNone}));
  EXPECT_EQ(win32::Resized(DecodeXpm(picture), 3, 1).pixels, (std::vector<std::uint32_t>{kRed, kRed, kNone}));
}

struct PictureCase {
  const char* name;
  int width;  // of the normal image; a button glyph's picture is twice as wide
  int height;
  // True for a picture that holds two images side by side, the enabled one on the left and the
  // disabled one on the right.
  bool glyph;
};

TEST(Pictures, EveryPictureOfTheProgramDecodes) {
  const PictureCase pictures[] = {{"app_icon", 32, 32, false},   {"file_glyph", 16, 16, true},
                                  {"color_glyph", 16, 16, true}, {"home_page_glyph", 16, 16, true},
                                  {"ok_glyph", 18, 18, true},    {"abort_glyph", 18, 18, true}};
  for (const PictureCase& picture : pictures) {
    // Names the picture in a failure message, as the loop shares its checks among them.
    SCOPED_TRACE(picture.name);
    const PixelImage image = win32::Picture(picture.name);
    EXPECT_EQ(image.width, picture.glyph ? 2 * picture.width : picture.width);
    EXPECT_EQ(image.height, picture.height);
    if (!picture.glyph) continue;
    for (const bool enabled : {true, false}) {
      const PixelImage half = win32::ButtonGlyph(picture.name, enabled);
      EXPECT_EQ(half.width, picture.width);
      // For ok_glyph, 36 columns wide, the enabled half is columns 0 to 17 and the disabled half
      // 18 to 35.
      EXPECT_EQ(half.pixels, win32::Columns(image, enabled ? 0 : picture.width, picture.width).pixels);
    }
  }
  // An unknown name gives an empty image, the same result as a malformed picture.
  EXPECT_TRUE(win32::Picture("no_such_picture").Empty());
}

}  // namespace
}  // namespace win32_test
