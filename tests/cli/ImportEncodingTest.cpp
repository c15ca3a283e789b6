// The same settings as each editor and shell saves them: every form this system reads gives the
// same record, byte for byte; a text the record's code page cannot hold is refused with its line.

#include <string>
#include <vector>

#include "CommandFixture.h"
#include "NamedCase.h"
#include "cli/ExitCode.h"

namespace cli_test {
namespace {

namespace fields = settings::fields;
using cli::ExitCode;
using test_support::PrintTo;

// "# é\nWAVFile = C:\Sons\café.wav\nDelay = 45\n" in one encoding, its line ends as given.
std::string Utf8(const std::string& lineEnd) {
  return "# \xC3\xA9" + lineEnd + "WAVFile = C:\\Sons\\caf\xC3\xA9.wav" + lineEnd + "Delay = 45" + lineEnd;
}

std::string Windows1252() {
  return "# \xE9\r\nWAVFile = C:\\Sons\\caf\xE9.wav\r\nDelay = 45\r\n";
}

// UTF-16LE with its byte-order mark, as PowerShell 5 and Notepad's "Unicode" write it.
std::string Utf16LittleEndian(const std::string& utf8) {
  std::string text = "\xFF\xFE";
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte == 0xC3) {  // the only two-byte character here: é
      text += static_cast<char>(0xC0 | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
    } else {
      text += static_cast<char>(byte);
    }
    text += '\0';
  }
  return text;
}

// How the record keeps é: in the ANSI code page on Windows (1252 in the tests' locale), as the
// file system's UTF-8 bytes on Linux.
#ifdef _WIN32
constexpr bool kRecordInAnsiCodePage = true;
const std::string kStoredPath = "C:\\Sons\\caf\xE9.wav";
#else
constexpr bool kRecordInAnsiCodePage = false;
const std::string kStoredPath = "C:\\Sons\\caf\xC3\xA9.wav";
#endif

struct EncodingCase {
  std::string name;
  std::string text;
  bool onlyWhereTheRecordIsAnsi;  // a form that Linux passes through as bytes
};

class ImportEncodingTest : public CommandTest, public testing::WithParamInterface<EncodingCase> {};

TEST_P(ImportEncodingTest, GivesTheSameRecord) {
  const EncodingCase& c = GetParam();
  if (c.onlyWhereTheRecordIsAnsi && !kRecordInAnsiCodePage)
    GTEST_SKIP() << "Linux takes the bytes as they are";
  WriteSettings();
  EXPECT_EQ(Run({"import", "-"}, c.text), static_cast<int>(ExitCode::Success)) << err;
  EXPECT_EQ(err, "");
  settings::SettingsRecord expected = GoodRecord();
  expected.Set(fields::WAVFile, kStoredPath);
  expected.Set(fields::Delay, 45);
  EXPECT_EQ(ReadSettingsFile(), FileBytes(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ImportEncodingTest,
    testing::Values(EncodingCase{"utf8", Utf8("\n"), false},
                    EncodingCase{"utf8_with_byte_order_mark", "\xEF\xBB\xBF" + Utf8("\n"), false},
                    EncodingCase{"utf8_crlf", Utf8("\r\n"), false},
                    EncodingCase{"utf8_trailing_blanks", Utf8(" \t\n"), false},
                    EncodingCase{"ansi_code_page_1252", Windows1252(), true},
                    EncodingCase{"utf16le_with_byte_order_mark", Utf16LittleEndian(Utf8("\r\n")), true}),
    test_support::CaseName());

// What `export` writes, `import` reads back into another file as the same bytes.
TEST_F(CommandTest, ExportedTextImportsAsTheSameRecord) {
  settings::SettingsRecord record = GoodRecord();
  record.Set(fields::WAVFile, kStoredPath);
  WriteSettings(record);
  ASSERT_EQ(Run({"export"}), 0) << err;
  const std::string exported = out;
  WriteSettings();
  ASSERT_EQ(Run({"import", "-"}, exported), 0) << err;
  EXPECT_EQ(ReadSettingsFile(), FileBytes(record));
}

// Ā (U+0100) has no form in Windows-1252; Linux keeps its bytes.
TEST_F(CommandTest, ACharacterTheCodePageCannotHoldIsRefusedWithItsLine) {
  if (!kRecordInAnsiCodePage) GTEST_SKIP() << "Linux takes the bytes as they are";
  WriteSettings();
  EXPECT_EQ(Run({"import", "-"}, "Delay = 45\nWAVFile = C:\\\xC4\x80.wav\n"),
            static_cast<int>(ExitCode::Refused));
  EXPECT_EQ(
      err,
      "zok-settings: line 2: U+0100 is a character that the code page of the settings file cannot hold\n");
  EXPECT_EQ(ReadSettingsFile(), FileBytes(GoodRecord()));
}

}  // namespace
}  // namespace cli_test
