/*
 * Checks the parsing and formatting of numbers against tables of inputs and expected results. For
 * each rule a small struct holds one row, a PrintTo overload lets googletest describe the row in a
 * failure, and a parameterized test calls the rule once per row. The byte and megabyte rules share
 * one row type, which is read in either direction. The tests share no state, so a new case is just
 * another row in the matching table.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "PrintableText.h"
#include "rules/NumberRules.h"

namespace {

using rules::BytesToMB;
using rules::DecimalText;
using rules::MBToBytes;
using rules::MinutesText;
using rules::ParseInteger;
using rules::TotalBytesToMB;

// ---- ParseInteger

struct ParseCase {
  // A std::string, because one row holds an embedded NUL at which a C string would end.
  std::string text;
  std::optional<std::int32_t> value;  // nothing: the text fails
};

void PrintTo(const ParseCase& c, std::ostream* out) {
  *out << test_support::Printable(c.text);
}

class ParseIntegerTest : public testing::TestWithParam<ParseCase> {};

// Comparing optionals checks both outcomes at once: an empty one equals only another empty one, so
// a failed parse cannot pass for a 0.
TEST_P(ParseIntegerTest, ReadsOrFails) {
  EXPECT_EQ(ParseInteger(GetParam().text), GetParam().value);
}

constexpr std::nullopt_t kFails = std::nullopt;

// Leading spaces are skipped, but a tab or anything after the digits fails. "$1E" is 1 * 16 + 14 =
// 30, and "$FFFFFFF0" is 4294967280, which as signed 32 bits is -16. Leading zeros do not count as
// digits: "$0FFFFFFFF" still gives -1, while "$100000000" has nine significant digits and fails.
// The literal with \xA0 is split in two because the hex escape would otherwise take in the
// following 1.
INSTANTIATE_TEST_SUITE_P(
    TypedTexts, ParseIntegerTest,
    testing::Values(
        // The texts a user types into an interval.
        ParseCase{"", kFails}, ParseCase{"30", 30}, ParseCase{"   30", 30}, ParseCase{"+30", 30},
        ParseCase{"30 ", kFails}, ParseCase{"3 0", kFails}, ParseCase{"$1E", 30}, ParseCase{"$1e", 30},
        ParseCase{"-$1E", kFails}, ParseCase{"1e3", kFails}, ParseCase{"3,000", kFails}, ParseCase{"007", 7},
        ParseCase{"0", 0}, ParseCase{"-5", -5}, ParseCase{"2147483647", 2147483647},
        ParseCase{"2147483648", kFails},
        // Blanks and signs.
        ParseCase{" ", kFails}, ParseCase{"\t1", kFails}, ParseCase{"1\t", kFails},
        ParseCase{"\xA0"
                  "1",
                  kFails},
        ParseCase{"-", kFails}, ParseCase{"+", kFails}, ParseCase{"+-1", kFails}, ParseCase{"--1", kFails},
        ParseCase{"- 1", kFails}, ParseCase{"-0", 0}, ParseCase{"  -2147483648", INT32_MIN},
        ParseCase{"-2147483649", kFails}, ParseCase{"+2147483647", 2147483647},
        ParseCase{"0000000000002147483647", 2147483647}, ParseCase{"99999999999999999999", kFails},
        ParseCase{std::string("1\0", 2), kFails},
        // Hexadecimal: at most eight significant digits, read as signed 32 bits.
        ParseCase{"$", kFails}, ParseCase{" $", kFails}, ParseCase{"+$1", kFails}, ParseCase{"$ 1", kFails},
        ParseCase{"$$1", kFails}, ParseCase{"$1G", kFails}, ParseCase{"$-1", kFails}, ParseCase{"  $ff", 255},
        ParseCase{"$0", 0}, ParseCase{"$7FFFFFFF", INT32_MAX}, ParseCase{"$80000000", INT32_MIN},
        ParseCase{"$FFFFFFFF", -1}, ParseCase{"$0FFFFFFFF", -1}, ParseCase{"$00000000000000001", 1},
        ParseCase{"$FFFFFFF0", -16}, ParseCase{"$100000000", kFails}, ParseCase{"$FFFFFFFFF", kFails},
        ParseCase{"$10000000", 268435456}, ParseCase{"$1E ", kFails}));

// ---- MinutesText

struct MinutesCase {
  std::int32_t seconds;
  const char* text;
};

void PrintTo(const MinutesCase& c, std::ostream* out) {
  *out << c.seconds << " s";
}

class MinutesTextTest : public testing::TestWithParam<MinutesCase> {};

TEST_P(MinutesTextTest, WithFullStop) {
  EXPECT_EQ(MinutesText(GetParam().seconds, '.'), GetParam().text);
}

// From one minute up the text keeps two significant digits. 90 s are 1.5 min; 630 s are 10.5 min,
// which rounds to a whole 11 and is shown as "11.0"; 7200 s are 120 min, shown as "1.2E2". 5970 s
// are 99.5 min, whose rounding carries to 100 and so gives "1E2". Negative values round by
// magnitude: -3 s are -0.05 min and become "-0.1".
INSTANTIATE_TEST_SUITE_P(
    Seconds, MinutesTextTest,
    testing::Values(
        // The documented examples.
        MinutesCase{1, "0.0 min."}, MinutesCase{3, "0.1 min."}, MinutesCase{30, "0.5 min."},
        MinutesCase{45, "0.8 min."}, MinutesCase{90, "1.5 min."}, MinutesCase{100, "1.7 min."},
        MinutesCase{597, "10.0 min."}, MinutesCase{600, "10.0 min."}, MinutesCase{630, "11.0 min."},
        MinutesCase{3600, "60.0 min."}, MinutesCase{5969, "99.0 min."}, MinutesCase{5970, "1E2 min."},
        MinutesCase{6000, "1E2 min."}, MinutesCase{7200, "1.2E2 min."}, MinutesCase{2147483647, "3.6E7 min."},
        // Exact halves round up, just below them down.
        MinutesCase{0, "0.0 min."}, MinutesCase{2, "0.0 min."}, MinutesCase{9, "0.2 min."},
        MinutesCase{27, "0.5 min."}, MinutesCase{26, "0.4 min."}, MinutesCase{629, "10.0 min."},
        MinutesCase{6299, "1E2 min."}, MinutesCase{6300, "1.1E2 min."},
        // Bands are chosen before rounding, and a carry moves into the next one.
        MinutesCase{593, "9.9 min."}, MinutesCase{599, "10.0 min."}, MinutesCase{5999, "1E2 min."},
        MinutesCase{59699, "9.9E2 min."}, MinutesCase{59700, "1E3 min."}, MinutesCase{60000, "1E3 min."},
        MinutesCase{66000, "1.1E3 min."}, MinutesCase{600000000, "1E7 min."},
        // Negative values get a minus sign, also where the rounded value is zero.
        MinutesCase{-1, "-0.0 min."}, MinutesCase{-3, "-0.1 min."}, MinutesCase{-90, "-1.5 min."},
        MinutesCase{-597, "-10.0 min."}, MinutesCase{-5970, "-1E2 min."}, MinutesCase{-7200, "-1.2E2 min."},
        MinutesCase{INT32_MIN, "-3.6E7 min."}));

// 6000 s are 100 min, written "1E2" with no digit after the 1, so no separator may appear there.
TEST(MinutesTextSeparatorTest, UsesTheSeparatorGivenAndOnlyWhereADigitFollows) {
  EXPECT_EQ(MinutesText(90, ','), "1,5 min.");
  EXPECT_EQ(MinutesText(600, ','), "10,0 min.");
  EXPECT_EQ(MinutesText(7200, ','), "1,2E2 min.");
  EXPECT_EQ(MinutesText(6000, ','), "1E2 min.");
}

// ---- Megabytes

struct BytesCase {
  // 64 bits wide, so that one row type can hold both signed and unsigned 32-bit byte counts. The
  // first two suites take the bytes as input and expect the megabytes; MBToBytesTest goes the
  // other way.
  std::int64_t bytes;
  std::int64_t megabytes;
};

void PrintTo(const BytesCase& c, std::ostream* out) {
  *out << c.bytes << " bytes " << c.megabytes << " MB";
}

class BytesToMBTest : public testing::TestWithParam<BytesCase> {};

TEST_P(BytesToMBTest, RoundsHalvesToEven) {
  EXPECT_EQ(BytesToMB(static_cast<std::int32_t>(GetParam().bytes)), GetParam().megabytes);
}

// 1 MB is 1,048,576 bytes. 524,288 bytes are exactly 0.5 MB and go to the even 0, 1.5 MB goes to
// 2, and 2.5 MB also goes to 2; one byte above a half rounds up. INT32_MAX is one byte short of
// 2048 MB and so gives 2048. Negative values mirror the positive ones.
INSTANTIATE_TEST_SUITE_P(
    StoredLimits, BytesToMBTest,
    testing::Values(BytesCase{0, 0}, BytesCase{1'048'576, 1}, BytesCase{2'146'435'072, 2047},
                    BytesCase{524'288, 0}, BytesCase{524'289, 1}, BytesCase{1'572'864, 2},
                    BytesCase{2'621'440, 2}, BytesCase{3'670'016, 4}, BytesCase{1'048'575, 1},
                    BytesCase{INT32_MAX, 2048}, BytesCase{-1, 0}, BytesCase{-524'288, 0},
                    BytesCase{-524'289, -1}, BytesCase{-1'048'576, -1}, BytesCase{-1'572'864, -2},
                    BytesCase{-2'621'440, -2}, BytesCase{-3'670'016, -4}, BytesCase{INT32_MIN, -2048}));

class TotalBytesToMBTest : public testing::TestWithParam<BytesCase> {};

// The cast is to unsigned, so totals from 2,147,483,648 bytes up must not come out negative.
TEST_P(TotalBytesToMBTest, RoundsHalvesToEven) {
  EXPECT_EQ(TotalBytesToMB(static_cast<std::uint32_t>(GetParam().bytes)), GetParam().megabytes);
}

INSTANTIATE_TEST_SUITE_P(
    MachineTotals, TotalBytesToMBTest,
    testing::Values(BytesCase{0, 0}, BytesCase{1'048'575, 1}, BytesCase{524'288, 0}, BytesCase{1'572'864, 2},
                    BytesCase{2'621'440, 2}, BytesCase{2'147'483'647, 2048}, BytesCase{2'147'483'648, 2048},
                    BytesCase{536'346'624, 512}, BytesCase{4'294'967'295, 4096},
                    BytesCase{3'222'798'336, 3074}));  // 3073.5 MB, above the signed range

class MBToBytesTest : public testing::TestWithParam<BytesCase> {};

// 2048 MB would be 2^31 bytes, one more than INT32_MAX, so the result stays at INT32_MAX. At the
// lower end -2048 MB is exactly INT32_MIN, and -2049 is the first value that has to be held there.
TEST_P(MBToBytesTest, MultipliesAndHoldsAtTheEndsOfTheRange) {
  EXPECT_EQ(MBToBytes(static_cast<std::int32_t>(GetParam().megabytes)), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Entries, MBToBytesTest,
                         testing::Values(BytesCase{1'048'576, 1}, BytesCase{2'146'435'072, 2047},
                                         BytesCase{536'870'912, 512}, BytesCase{0, 0},
                                         BytesCase{INT32_MAX, 2048}, BytesCase{INT32_MAX, INT32_MAX},
                                         BytesCase{INT32_MIN, -2048}, BytesCase{INT32_MIN, -2049},
                                         BytesCase{INT32_MIN, INT32_MIN}));

// 2047 MB is the largest whole count whose bytes, 2,146,435,072, fit in a signed 32-bit value, so
// no limit in this loop is held at the end of the range.
TEST(MegabyteRoundTripTest, EveryStorableLimitComesBackUnchanged) {
  for (std::int32_t mb = 1; mb <= 2047; ++mb) ASSERT_EQ(BytesToMB(MBToBytes(mb)), mb) << mb;
}

// ---- DecimalText

struct DecimalCase {
  std::int64_t value;
  const char* text;
};

void PrintTo(const DecimalCase& c, std::ostream* out) {
  *out << c.value;
}

class DecimalTextTest : public testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalTextTest, SignAndDigitsOnly) {
  EXPECT_EQ(DecimalText(GetParam().value), GetParam().text);
}

// INT64_MIN has no positive counterpart in 64 bits, so this row catches a conversion that simply
// negates the value before writing its digits.
INSTANTIATE_TEST_SUITE_P(Values, DecimalTextTest,
                         testing::Values(DecimalCase{0, "0"}, DecimalCase{7, "7"}, DecimalCase{-1, "-1"},
                                         DecimalCase{4096, "4096"}, DecimalCase{4'294'967'295, "4294967295"},
                                         DecimalCase{INT32_MIN, "-2147483648"},
                                         DecimalCase{INT64_MIN, "-9223372036854775808"}));

}  // namespace
