/*
 * Pins the conversion between a colour value and its #RRGGBB text in both directions, refused
 * texts included.
 */
#include <gtest/gtest.h>

#include <optional>

#include "rules/ColorText.h"

namespace {

TEST(ColorTextTest, RedIsTheLowestByte) {
  EXPECT_EQ(rules::ColorText(0x00332211u), "#112233");
  EXPECT_EQ(rules::ColorText(0x80332211u), "#112233");  // the top byte is no channel
  EXPECT_EQ(rules::ParseColorText("#112233"), 0x00332211u);
  // Hex digits parse in either case; A0 becomes the lowest byte.
  EXPECT_EQ(rules::ParseColorText("#A0b1C2"), 0x00C2B1A0u);
  for (const char* refused : {"112233", "#11223", "#1122334", "#11223g", "", "# 12233"}) {
    EXPECT_EQ(rules::ParseColorText(refused), std::nullopt) << refused;
  }
}

}  // namespace
