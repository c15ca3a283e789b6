// A change is judged by what the record would hold, not by how the value was written: every form
// that the dialog would store as the bytes already there changes nothing, and a dry run never
// touches the file.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CommandFixture.h"
#include "NamedCase.h"

namespace cli_test {
namespace {

namespace fields = settings::fields;
using test_support::PrintTo;

struct FormCase {
  std::string name;
  std::function<void(settings::SettingsRecord&)> held;  // what the record holds before the run
  std::string assignment;
  bool changes;
};

const std::vector<FormCase> kForms{
    // Seconds and percent: decimal or "$" hexadecimal, any case, leading zeros and sign.
    {"count_decimal", [](auto& r) { r.Set(fields::MemUpdate, 30); }, "MemUpdate=30", false},
    {"count_hex_upper", [](auto& r) { r.Set(fields::MemUpdate, 30); }, "MemUpdate=$1E", false},
    {"count_hex_lower", [](auto& r) { r.Set(fields::MemUpdate, 30); }, "memupdate=$1e", false},
    {"count_leading_zeros", [](auto& r) { r.Set(fields::MemUpdate, 30); }, "MemUpdate=0030", false},
    {"count_other", [](auto& r) { r.Set(fields::MemUpdate, 30); }, "MemUpdate=$1F", true},
    {"percent_hex", [](auto& r) { r.Set(fields::CPULimit, 100); }, "CPULimit=$64", false},
    // Megabytes: the whole megabytes shown, even when the bytes are not a whole number of them.
    {"megabytes", [](auto& r) { r.Set(fields::FreePhysLimit, 32 << 20); }, "FreePhysLimit=32", false},
    {"megabytes_hex", [](auto& r) { r.Set(fields::FreePhysLimit, 32 << 20); }, "FreePhysLimit=$20", false},
    {"megabytes_not_whole", [](auto& r) { r.Set(fields::FreePhysLimit, (32 << 20) + 5); }, "FreePhysLimit=32",
     false},
    {"megabytes_other", [](auto& r) { r.Set(fields::FreePhysLimit, 32 << 20); }, "FreePhysLimit=33", true},
    // Switches: any case; any non-zero value is on.
    {"switch_upper", [](auto& r) { r.Set(fields::MemFree, 1); }, "MemFree=ON", false},
    {"switch_other_non_zero", [](auto& r) { r.Set(fields::MemFree, 7); }, "MemFree=on", false},
    {"switch_other", [](auto& r) { r.Set(fields::MemFree, 7); }, "MemFree=off", true},
    // Sounds: every mode but off and the default sound is the WAV file.
    {"sound_upper", [](auto& r) { r.Set(fields::SoundMode, 1); }, "SoundMode=Default", false},
    {"sound_wav_of_other_mode", [](auto& r) { r.Set(fields::SoundMode, 5); }, "SoundMode=WAV", false},
    {"sound_other", [](auto& r) { r.Set(fields::SoundMode, 5); }, "SoundMode=off", true},
    // Paths: the text before the NUL; what lies after it stays.
    {"path_same_text", [](auto& r) { r.Set(fields::LogFile, "/var/log/zok.txt"); },
     "LogFile=/var/log/zok.txt", false},
    {"path_other_case", [](auto& r) { r.Set(fields::LogFile, "/var/log/zok.txt"); },
     "LogFile=/var/log/ZOK.txt", true},
    // Colours: either case; the highest byte is not part of the colour.
    {"colour_upper", [](auto& r) { r.Set(fields::BackColor, 0xC0B0A0u); }, "BackColor=#A0B0C0", false},
    {"colour_lower", [](auto& r) { r.Set(fields::BackColor, 0xC0B0A0u); }, "BackColor=#a0b0c0", false},
    {"colour_mixed", [](auto& r) { r.Set(fields::BackColor, 0xC0B0A0u); }, "BackColor=#A0b0C0", false},
    {"colour_high_byte", [](auto& r) { r.Set(fields::BackColor, 0x01C0B0A0u); }, "BackColor=#a0b0c0", false},
    {"colour_other", [](auto& r) { r.Set(fields::BackColor, 0xC0B0A0u); }, "BackColor=#a0b0c1", true},
};

class StoredFormTest : public CommandTest, public testing::WithParamInterface<FormCase> {};

TEST_P(StoredFormTest, ChangesOnlyWhatTheRecordWouldHoldDifferently) {
  const FormCase& c = GetParam();
  settings::SettingsRecord record = GoodRecord();
  c.held(record);
  WriteSettings(record);
  const std::vector<std::uint8_t> before = ReadSettingsFile();

  ASSERT_EQ(Run({"set", "--json", c.assignment}), 0) << err;
  const std::string changed = c.changes ? "\"changed\":true" : "\"changed\":false,\"changes\":[]";
  EXPECT_NE(out.find(changed), std::string::npos) << out;
  EXPECT_EQ(ReadSettingsFile() != before, c.changes);
}

INSTANTIATE_TEST_SUITE_P(Forms, StoredFormTest, testing::ValuesIn(kForms), test_support::CaseName());

// A dry run may read the file, but neither its bytes nor its modification time change, whether
// the change would be made or refused.
TEST_F(CommandTest, DryRunLeavesTheFileAndItsTimeAsTheyWere) {
  WriteSettings();
  const auto lastWeek = std::filesystem::last_write_time(path) - std::chrono::hours(24 * 7);
  std::filesystem::last_write_time(path, lastWeek);
  const std::vector<std::uint8_t> before = ReadSettingsFile();

  EXPECT_EQ(Run({"set", "--dry-run", "MemUpdate=60", "BackColor=#123456"}), 0) << err;
  EXPECT_EQ(Run({"import", "--dry-run", "--json", "-"}, "Delay = 12\nLogEnabled = on\n"), 0) << err;
  EXPECT_EQ(Run({"set", "--dry-run", "MemUpdate=0"}), 3);

  EXPECT_EQ(ReadSettingsFile(), before);
  EXPECT_EQ(std::filesystem::last_write_time(path), lastWeek);
}

}  // namespace
}  // namespace cli_test
