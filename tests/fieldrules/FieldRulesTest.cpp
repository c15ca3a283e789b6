/*
 * Checks the rules for values typed into setting entries: counts, megabyte limits, text length and
 * the sound mode. Count and megabyte entries share one table-driven test, in which each row names
 * the checker, its limit and the expected verdict. The remaining tests cover how the machine's
 * memory totals become those limits and the edges of the text and sound rules.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "NamedCase.h"
#include "fieldrules/FieldRules.h"
#include "fieldrules/SettingDescriptions.h"

namespace {

using fieldrules::EntryCheck;
using Verdict = fieldrules::EntryCheck::Verdict;
using test_support::PrintTo;

// ---- count and megabyte entries

struct EntryCase {
  std::string name;
  std::string text;
  bool megabytes;  // else a count entry
  // The largest count allowed, or the machine's total in megabytes, depending on the flag above.
  std::int32_t maximumOrTotal;
  Verdict verdict;
  // For a refused count this is the number as typed, such as 101; for a refused megabyte entry it
  // is the largest allowed, so "0" with a total of 512 expects 512.
  std::int32_t value;  // the accepted value, or a megabyte entry's bound
};

class EntryTest : public testing::TestWithParam<EntryCase> {};

TEST_P(EntryTest, AcceptsOrRefuses) {
  const EntryCase& c = GetParam();
  // The count rows all borrow the MemUpdate field; only the maximum differs between them.
  const EntryCheck check =
      c.megabytes ? fieldrules::CheckMegabyteEntry(c.text, static_cast<std::uint32_t>(c.maximumOrTotal))
                  : fieldrules::CheckCountEntry(c.text, {settings::fields::MemUpdate, c.maximumOrTotal});
  EXPECT_EQ(check.verdict, c.verdict);
  // Text that is no number has no value to compare, so the 0 in those rows is a filler.
  if (c.verdict != Verdict::NotANumber) {
    EXPECT_EQ(check.value, c.value);
  }
}

// Rows sit on both sides of each limit. The record keeps megabyte limits as bytes in a signed
// 32-bit field: 2047 MB is 2146435072 and fits, while 2048 MB is 2147483648, one too many. Hence
// the bound of 2047 even with a total of 4096.
INSTANTIATE_TEST_SUITE_P(
    Entries, EntryTest,
    testing::Values(
        EntryCase{"count_lowest", "1", false, 100, Verdict::Accepted, 1},
        EntryCase{"count_highest_percent", "100", false, 100, Verdict::Accepted, 100},
        EntryCase{"count_above_percent", "101", false, 100, Verdict::OutOfRange, 101},
        EntryCase{"count_zero", "0", false, 100, Verdict::OutOfRange, 0},
        EntryCase{"count_negative", "-5", false, 2147483647, Verdict::OutOfRange, -5},
        EntryCase{"count_hex_as_the_dialog_reads_it", "$10", false, 2147483647, Verdict::Accepted, 16},
        EntryCase{"count_not_a_number", "1.5", false, 2147483647, Verdict::NotANumber, 0},
        EntryCase{"count_empty", "", false, 2147483647, Verdict::NotANumber, 0},
        EntryCase{"megabytes_at_total", "512", true, 512, Verdict::Accepted, 512},
        EntryCase{"megabytes_above_total_gives_the_total", "513", true, 512, Verdict::OutOfRange, 512},
        EntryCase{"megabytes_zero", "0", true, 512, Verdict::OutOfRange, 512},
        EntryCase{"megabytes_bound_by_the_record_on_a_big_machine", "2048", true, 4096, Verdict::OutOfRange,
                  2047},
        EntryCase{"megabytes_largest_storable", "2047", true, 4096, Verdict::Accepted, 2047},
        EntryCase{"megabytes_not_a_number", "lots", true, 512, Verdict::NotANumber, 0}),
    test_support::CaseName());

TEST(MachineMegabytesTest, EachEntryIsBoundByItsOwnTotal) {
  // The status is given in bytes and the totals come back in megabytes. The two figures differ so
  // that an entry tied to the wrong total shows up.
  const auto machine = fieldrules::MachineMegabytes::Of(platform::MemoryStatus{512u << 20, 1536u << 20});
  EXPECT_TRUE(machine.known);
  EXPECT_EQ(machine.Total(fieldrules::entries::FreePhysLimit.total), 512u);
  EXPECT_EQ(machine.Total(fieldrules::entries::PhysSndLimit.total), 512u);
  EXPECT_EQ(machine.Total(fieldrules::entries::VirtSndLimit.total), 1536u);
}

// A machine that cannot tell its memory bounds every entry by what the record holds, not by 0.
TEST(MachineMegabytesTest, AnUnknownMachineBoundsByTheLargestStorable) {
  const auto machine = fieldrules::MachineMegabytes::Of(std::nullopt);
  EXPECT_FALSE(machine.known);
  EXPECT_EQ(machine.Total(fieldrules::MemoryTotal::Physical), fieldrules::kLargestStorableMB);
  EXPECT_EQ(machine.Total(fieldrules::MemoryTotal::PageFile), fieldrules::kLargestStorableMB);
}

// ---- paths and sounds

TEST(TextFieldTest, HoldsAtMost254Bytes) {
  // The two lengths are the last that fits and the first that does not.
  EXPECT_TRUE(fieldrules::FitsTextField(std::string(254, 'x')));
  EXPECT_FALSE(fieldrules::FitsTextField(std::string(255, 'x')));
}

TEST(SoundModeTest, SwitchingOnKeepsOnlyTheDefaultSound) {
  EXPECT_EQ(fieldrules::SoundModeSwitchedOn(1), fieldrules::kSoundDefault);
  // Includes values outside the usual modes, such as -1, which must also end up as a playable
  // choice.
  for (const std::int32_t stored : {0, 2, 3, -1})
    EXPECT_EQ(fieldrules::SoundModeSwitchedOn(stored), fieldrules::kSoundWav);
}

}  // namespace
