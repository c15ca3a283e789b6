// What `export` writes of a text field, `import` reads back to the same bytes, whatever the text
// holds; a record holding a text the rules refuse is not exported, and no exported line ever reads
// as another setting.

#include <string>
#include <vector>

#include "CommandFixture.h"
#include "NamedCase.h"

namespace cli_test {
namespace {

namespace fields = settings::fields;
using test_support::PrintTo;

struct StoredTextCase {
  std::string name;
  std::string wavFile;
  std::string logFile;
  bool refused = false;  // a path holding a line break, which no path may hold
};

class StoredTextTest : public CommandTest, public testing::WithParamInterface<StoredTextCase> {
 protected:
  const std::string otherPath = dir / "other.zok";
};

// Some other text at the start of the field, and the same bytes after it.
void ChangeStart(settings::SettingsRecord& record, settings::TextField field) {
  std::uint8_t& first = record.Bytes()[field.offset];
  first = first == 'z' ? 'y' : 'z';
}

TEST_P(StoredTextTest, ExportThenImportGivesTheSameBytesOrExportRefuses) {
  const StoredTextCase& c = GetParam();
  settings::SettingsRecord source = GoodRecord();
  ASSERT_TRUE(source.Set(fields::WAVFile, c.wavFile));
  ASSERT_TRUE(source.Set(fields::LogFile, c.logFile));
  WriteSettings(source);
  const int exportStatus = Run({"export"});
  if (c.refused) {
    EXPECT_EQ(exportStatus, 3);
    EXPECT_EQ(out, "");
    EXPECT_NE(err.find("cannot be exported: a path cannot hold a line break"), std::string::npos) << err;
    EXPECT_EQ(ReadSettingsFile(), FileBytes(source));
    return;
  }
  ASSERT_EQ(exportStatus, 0) << err;
  const std::string exported = out;

  std::size_t lines = 0;
  for (const char ch : exported) lines += ch == '\n' ? 1 : 0;
  EXPECT_EQ(lines, 17u) << exported;

  settings::SettingsRecord other = source;
  ChangeStart(other, fields::WAVFile);
  ChangeStart(other, fields::LogFile);
  test_support::WriteFile(otherPath, FileBytes(other));
  EXPECT_EQ(Run({"--file", otherPath, "import", "-"}, exported), 0) << err;
  EXPECT_EQ(test_support::ReadFile(otherPath), FileBytes(source)) << exported;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StoredTextTest,
    testing::Values(StoredTextCase{"plain", "/sounds/alarm.wav", "/var/log/zok log.txt"},
                    StoredTextCase{"empty", "", ""},
                    StoredTextCase{"leading_and_trailing_blanks", "  /a.wav", "/b.log \t"},
                    StoredTextCase{"only_blanks", " ", "\t \t"},
                    StoredTextCase{"tabs_inside", "/a\tb.wav", "\t/x"},
                    StoredTextCase{"quotes_and_backslashes", "\"/a\".wav", "C:\\Logs\\\"zok\\\\.log"},
                    StoredTextCase{"looks_like_an_escape", "\"\\n\"", "\\x41"},
                    StoredTextCase{"control_bytes", "/a\x01\x1b\x7f.wav", "\x1f"},
                    StoredTextCase{"bytes_from_0x80_up", "/x/\xE9t\xE9\x80\xFF.wav", " \xA0"},
                    StoredTextCase{"longest", std::string(254, '\t'), std::string(253, '\\') + "\""},
                    StoredTextCase{"line_break", "/a.wav\nCPULimit = 1", "/b.log", true},
                    StoredTextCase{"carriage_return", "/a.wav", "/b\r.log", true},
                    StoredTextCase{"line_end_of_another_system", "/a.wav\r\n", "/b.log", true}),
    test_support::CaseName());

// How the text looks, for the person who reads or edits it: one line for each value, whatever it
// holds, even one that cannot be exported.
TEST_F(CommandTest, ExportQuotesOnlyTheTextsThatNeedIt) {
  settings::SettingsRecord record = GoodRecord();
  record.Set(fields::WAVFile, "C:\\Sons\\cafe .wav");
  record.Set(fields::LogFile, " /x\n\"y\"\\");
  WriteSettings(record);
  ASSERT_EQ(Run({"show"}), 0) << err;
  EXPECT_NE(out.find("\nWAVFile = C:\\Sons\\cafe .wav\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\nLogFile = \" /x\\n\\\"y\\\"\\\\\"\n"), std::string::npos) << out;
  ASSERT_EQ(Run({"get", "LogFile"}), 0) << err;
  EXPECT_EQ(out, "\" /x\\n\\\"y\\\"\\\\\"\n");
  ASSERT_EQ(Run({"check"}), 1) << err;
  EXPECT_EQ(out, "LogFile = \" /x\\n\\\"y\\\"\\\\\": a path cannot hold a line break or a NUL\n");
}

}  // namespace
}  // namespace cli_test
