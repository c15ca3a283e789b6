// What `show` writes, imported again, changes nothing: not even for values the dialog keeps in
// forms of its own (any non-zero switch, colours with a top byte, byte counts between megabytes).

#include <string>

#include "CommandFixture.h"
#include "NamedCase.h"

namespace cli_test {
namespace {

namespace fields = settings::fields;
using test_support::PrintTo;

struct RoundTripCase {
  std::string name;
  // A plain function pointer, so the lambdas below can capture nothing. It is called untested: the
  // row without a change passes an empty lambda, not nullptr.
  void (*change)(settings::SettingsRecord&);
};

class RoundTripTest : public CommandTest, public testing::WithParamInterface<RoundTripCase> {};

// Feeds the output of show to import and compares the file byte for byte. A value rounded on the
// way fails: PhysSndLimit of 16789561 bytes, 16 megabytes and 12345, must not come back as
// 16777216.
TEST_P(RoundTripTest, ImportingWhatShowWroteChangesNothing) {
  settings::SettingsRecord record = GoodRecord();
  GetParam().change(record);
  WriteSettings(record);
  const std::vector<std::uint8_t> before = ReadSettingsFile();
  ASSERT_EQ(Run({"show"}), 0) << err;
  // Copied because the next Run replaces out.
  const std::string shown = out;
  ASSERT_EQ(Run({"import", "-"}, shown), 0) << err;
  EXPECT_EQ(ReadSettingsFile(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Records, RoundTripTest,
    testing::Values(RoundTripCase{"good", [](settings::SettingsRecord&) {}},
                    RoundTripCase{"switches_on_as_any_number",
                                  [](settings::SettingsRecord& r) {
                                    // Both numbers count as on, yet neither may come back as 1.
                                    r.Set(fields::MemFree, 7);
                                    r.Set(fields::LogEnabled, -1);
                                  }},
                    RoundTripCase{"sound_mode_the_dialog_shows_as_wav",
                                  [](settings::SettingsRecord& r) { r.Set(fields::SoundMode, 9); }},
                    RoundTripCase{"colour_with_a_top_byte",
                                  [](settings::SettingsRecord& r) { r.Set(fields::BackColor, 0x80123456u); }},
                    RoundTripCase{
                        "bytes_between_megabytes",
                        [](settings::SettingsRecord& r) { r.Set(fields::PhysSndLimit, (16 << 20) + 12345); }},
                    RoundTripCase{"paths_with_blanks_and_high_bytes",
                                  [](settings::SettingsRecord& r) {
                                    // The blanks at both ends belong to the path and must survive
                                    // the text form. Each \xE9 escape ends at the t or the blank,
                                    // which are no hex digits.
                                    r.Set(fields::WAVFile, "  /x/\xE9t\xE9 .wav ");
                                    // An empty path must also survive being shown and read again.
                                    r.Set(fields::LogFile, "");
                                  }}),
    test_support::CaseName());

}  // namespace
}  // namespace cli_test
