// Every command and every way it can fail, against a real file: the exit status, what is written
// to standard output and error, and the file afterwards, byte for byte.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CommandFixture.h"
#include "NamedCase.h"
#include "cli/ExitCode.h"
#include "cli/JsonOutput.h"

namespace cli_test {
namespace {

namespace fields = settings::fields;
using cli::ExitCode;
using test_support::PrintTo;

// The settings file each case starts from.
enum class Start { Good, Missing, ReadOnly, Short, OtherVersion, OutOfRange };

// One row of the table, filled by position, so the order of the members is part of every row. The
// last two have defaults, so a row may stop after err; a row that needs input but expects no
// change puts nullptr between them.
struct CommandCase {
  // Distinct in each row and made of letters, digits and underscores, which is the form GoogleTest
  // demands of the name of a parameterised test.
  std::string name;
  // Picks both the record to begin with (StartRecord) and what the test does to the file on disk:
  // left out, cut short or made read-only.
  Start start;
  std::vector<std::string> arguments;  // "{file}" and "{dir}" stand for the test's paths
  ExitCode status;
  // "{file}" is the settings file and "{shown:NAME}" the file NAME of the test's folder as the system
  // writes paths, "{json:file}" the settings file so written as a JSON string, "{dir}" the folder as
  // given; "*" is not compared.
  std::string out;
  // Takes the same placeholders as out, and "*" again means that the text is not compared. An
  // empty string is compared: it demands that nothing was written.
  std::string err;
  // Applied to a copy of the start record to get the expected file, so it names just the fields
  // that the command should alter. It has no effect in a Start::Missing row, where the test ends
  // before using it.
  std::function<void(settings::SettingsRecord&)> change = nullptr;  // none: the file stays as it was
  std::string input = "";  // standard input, and the content of {dir}/import.txt
};

// The slash and 254 letters make 255 characters, one more than a path may have.
const std::string kTooLongPath = "/" + std::string(254, 'p');
// The slash and 253 letters make 254 characters, the longest path that is still accepted. Together
// with kTooLongPath it pins the limit from both sides.
const std::string kLongestPath = "/" + std::string(253, 'p');
constexpr char kPrefix[] = "zok-settings: ";

// Builds one whole line of standard error. Warnings and file errors have the same form and use it
// too, and a command that refuses two values is expected to write two such lines, joined with + in
// the row.
std::string Refused(const std::string& what) {
  return kPrefix + what + "\n";
}

// Good, Missing, ReadOnly and Short all get the plain good record, because they differ in the file
// and not in its content. Just OtherVersion and OutOfRange alter fields.
settings::SettingsRecord StartRecord(Start start) {
  settings::SettingsRecord record = GoodRecord();
  // One below version 25, which the program is for; the messages about the other version in the
  // table quote this number.
  if (start == Start::OtherVersion) record.Set(fields::Version, 24);
  if (start == Start::OutOfRange) {
    // The lowest value allowed is 1, so 0 is the nearest one that `check` has to report.
    record.Set(fields::MemUpdate, 0);
    // The record holds bytes while the commands read and show megabytes: 600 << 20 is 629145600
    // bytes, reported as 600 and above the 512 that this machine allows.
    record.Set(fields::FreePhysLimit, 600 << 20);
    // A path that fills its field without an end.
    std::fill_n(record.Bytes().begin() + fields::LogFile.offset, settings::kTextFieldSize, 'x');
  }
  return record;
}

// Replaces each occurrence of key, working on its own copy of the text. The key must not be empty,
// since an empty one is found at every position.
std::string Replaced(std::string text, const std::string& key, const std::string& by) {
  // The search goes on behind the inserted text, so a replacement that itself contains the key is
  // not expanded again and the loop ends. With "a{file}b{file}" and "/t", the first match is at 1,
  // the text becomes "a/tb{file}", and the search resumes at 3.
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + by.size())) {
    text.replace(at, key.size(), by);
  }
  return text;
}

// Turns the placeholders of a row into the paths of the running test. Arguments go through Filled
// and expected output through Expected, because the program may print a path in another form than
// the one it was given.
class CommandTableTest : public CommandTest, public testing::WithParamInterface<CommandCase> {
 protected:
  // The paths as a command line gives them. The folder comes from generic_string, which separates
  // with forward slashes on Windows too, so "{dir}/import.txt" has one kind of separator
  // throughout.
  std::string Filled(const std::string& text) const {
    return Replaced(Replaced(text, "{file}", path), "{dir}", dir.Path().generic_string());
  }
  // Handles the placeholders of expected output in turn: {shown:NAME}, {json:file}, {file} in its
  // shown form, and last {dir} through Filled. The {file} step must come before Filled, which
  // would otherwise put in the path as given instead of as shown.
  std::string Expected(std::string text) {
    const std::string key = "{shown:";
    // Each round starts again at the front of the text. That ends because the path put in does not
    // contain the key, so every round leaves one placeholder fewer.
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key)) {
      // The name runs to the first closing brace, so it cannot contain one itself, and each
      // {shown: in a row needs its brace.
      const std::size_t end = text.find('}', at);
      // For "{shown:other.zok}" at position 0 the key has 7 characters and the brace is at 16, so
      // the name is the 16 - 0 - 7 = 9 characters from position 7: "other.zok".
      const std::string name = text.substr(at + key.size(), end - at - key.size());
      // The length end + 1 - at takes in the closing brace. An empty name, written {shown:},
      // stands for the test's folder itself, as in the rows that pass a folder to --file.
      text.replace(at, end + 1 - at,
                   files.ShownPath(name.empty() ? dir.Path().generic_string() : dir / name));
    }
    // JsonString supplies the quotation marks as well as the escapes, which is why the rows write
    // {json:file} with no quotes around it.
    text = Replaced(text, "{json:file}", cli::JsonString(files.ShownPath(path)));
    return Filled(Replaced(text, "{file}", files.ShownPath(path)));
  }
};

// Sets up the file, runs the command once and compares status, output and file. The checks are
// EXPECTs, so a wrong status still lets the texts and the file be compared and one run shows
// everything that differs.
TEST_P(CommandTableTest, EndsAsExpectedAndWritesOnlyWhatItShould) {
  const CommandCase& c = GetParam();
  // Kept unchanged during the test, because the expected content of the file is worked out from it
  // at the end.
  const settings::SettingsRecord start = StartRecord(c.start);
  if (c.start != Start::Missing) WriteSettings(start);
  if (c.start == Start::Short) {
    const std::vector<std::uint8_t> whole = FileBytes(start);
    // Overwrites the complete file with its first 589 bytes, one fewer than the 590 of a settings
    // record, so the shortest possible shortfall is what gets tested.
    test_support::WriteFile(path, std::vector<std::uint8_t>(whole.begin(), whole.begin() + 589));
  }
  // Must follow the writing above, which a read-only file would not allow.
  if (c.start == Start::ReadOnly) test_support::SetMode(path, 0444);
  // Written in every case, even with empty input, and the same text goes to Run as standard input,
  // so one member serves both `import {dir}/import.txt` and `import -`. It is written as bytes,
  // which keeps "\r\n" in a row exactly as it stands.
  test_support::WriteFile(dir / "import.txt", std::vector<std::uint8_t>(c.input.begin(), c.input.end()));
  // Read back from the disk before the command runs, rather than taken from the start record, so a
  // short file is later compared with its 589 bytes and not with a whole record.
  const std::vector<std::uint8_t> before =
      c.start == Start::Missing ? std::vector<std::uint8_t>() : ReadSettingsFile();

  std::vector<std::string> arguments;
  for (const std::string& argument : c.arguments) arguments.push_back(Filled(argument));
  // Run also leaves the texts of the two streams in out and err, so it has to come before the
  // comparisons below.
  EXPECT_EQ(Run(arguments, c.input), static_cast<int>(c.status));
  if (c.out != "*") {
    EXPECT_EQ(out, Expected(c.out));
  }
  if (c.err != "*") {
    EXPECT_EQ(err, Expected(c.err));
  }

  // There is no file to read back here, so the one thing left to check is that the command did not
  // create it; the return keeps the test from reading it.
  if (c.start == Start::Missing) {
    EXPECT_FALSE(std::filesystem::exists(path)) << "a missing file was created";
    return;
  }
  // True both where a row leaves change out and where it passes nullptr. This covers reading,
  // refusals, dry runs and file errors alike: none of them may touch a single byte.
  if (!c.change) {
    EXPECT_EQ(ReadSettingsFile(), before) << "the file changed";
    return;
  }
  // Starting from the record as it was makes every field that the row does not name part of the
  // check. In set_other_version_when_asked, for example, the version must still be 24 after
  // MemUpdate became 60.
  settings::SettingsRecord expected = start;
  c.change(expected);
  EXPECT_EQ(ReadSettingsFile(), FileBytes(expected));
}

// kLongestPath and kTooLongPath must stay defined above this table: objects at namespace scope are
// initialised in their order within a source file, and the rows copy both strings while the table
// is built. Lists of changes are expected in the order in which `show` prints the settings, not in
// the order of the arguments.
const std::vector<CommandCase> kCases{
    // Reading
    {"show", Start::Good, {"show"}, ExitCode::Success, kGoodRecordText, ""},
    {"export_is_show", Start::Good, {"export"}, ExitCode::Success, kGoodRecordText, ""},
    {"file_option_after_the_command",
     Start::Good,
     {"show", "--file", "{file}"},
     ExitCode::Success,
     kGoodRecordText,
     ""},
    {"get_in_any_case",
     Start::Good,
     {"get", "memupdate", "LOGFILE", "HighColor"},
     ExitCode::Success,
     "90\n/var/log/zok log.txt\n#a02030\n",
     ""},
    {"get_unknown_name",
     Start::Good,
     {"get", "MemUpdate", "Speed"},
     ExitCode::Refused,
     "",
     Refused("unknown setting \"Speed\"")},
    {"show_other_version_warns",
     Start::OtherVersion,
     {"show"},
     ExitCode::Success,
     kGoodRecordText,
     Refused("warning: {file} is for ZOK version 24; this program is for version 25")},

    // Changing
    {"set_several",
     Start::Good,
     {"set", "MemUpdate=$10", "cpulimit=100", "FreePhysLimit=512", "MemFree=OFF", "SoundMode=wav",
      "BackColor=#A0b1C2", "LogFile=" + kLongestPath},
     ExitCode::Success,
     "MemUpdate: 90 -> 16\nMemFree: on -> off\nFreePhysLimit: 32 -> 512\nCPULimit: 50 -> 100\n"
     "SoundMode: default -> wav\nLogFile: /var/log/zok log.txt -> " +
         kLongestPath + "\nBackColor: #000000 -> #a0b1c2\n7 settings changed in {file}\n",
     "",
     [](settings::SettingsRecord& r) {
       // A leading $ marks a hexadecimal number, so $10 is 16 here and is also reported as 16.
       r.Set(fields::MemUpdate, 16);
       // Given as cpulimit: names match in any case, while the output uses the program's own
       // spelling.
       r.Set(fields::CPULimit, 100);
       // The largest value this machine allows, stored as 536870912 bytes. The row
       // set_megabytes_above_the_machine tries 513, the first value refused.
       r.Set(fields::FreePhysLimit, 512 << 20);
       r.Set(fields::MemFree, 0);
       // The words off, default and wav are stored as numbers, and wav is 2.
       r.Set(fields::SoundMode, 2);
       // The record keeps red in the lowest byte, the reverse of the written order: #A0b1C2 has
       // red A0, green B1 and blue C2 and becomes 0xC2B1A0. The output shows it in lower case.
       r.Set(fields::BackColor, 0xC2B1A0u);
       r.Set(fields::LogFile, kLongestPath);
     }},
    {"set_refuses_all_when_one_fails",
     Start::Good,
     {"set", "MemUpdate=60", "CPULimit=0", "Delay=1.5"},
     ExitCode::Refused,
     "",
     Refused("CPULimit=0 refused: The value you have typed doesn't seem to be a positive valid number ! "
             "(from 1 to "
             "100 percent)") +
         Refused("Delay=1.5 refused: The value you have typed doesn't seem to be a valid number !")},
    {"set_megabytes_above_the_machine",
     Start::Good,
     {"set", "FreePhysLimit=513"},
     ExitCode::Refused,
     "",
     Refused(
         "FreePhysLimit=513 refused: The value you have typed doesn't seem to be a positive valid number ! "
         "(from 1 to 512 megabytes on this machine)")},
    {"set_page_file_bound",
     Start::Good,
     {"set", "VirtSndLimit=1536"},
     ExitCode::Success,
     "VirtSndLimit: 64 -> 1536\n1 setting changed in {file}\n",
     "",
     [](settings::SettingsRecord& r) { r.Set(fields::VirtSndLimit, 1536 << 20); }},
    {"set_path_too_long",
     Start::Good,
     {"set", "WAVFile=" + kTooLongPath},
     ExitCode::Refused,
     "",
     Refused(
         "WAVFile=" + kTooLongPath +
         " refused: The path of the chosen file is too long (more than 254 characters). Please choose a file "
         "with a shorter path.")},
    {"set_path_with_line_break",
     Start::Good,
     {"set", "LogFile=/a\nb"},
     ExitCode::Refused,
     "",
     Refused("LogFile=/a\\nb refused: a path cannot hold a line break or a NUL")},
    {"set_switch_word",
     Start::Good,
     {"set", "LogEnabled=yes"},
     ExitCode::Refused,
     "",
     Refused("LogEnabled=yes refused: expected on or off")},
    {"set_sound_word",
     Start::Good,
     {"set", "SoundMode=loud"},
     ExitCode::Refused,
     "",
     Refused("SoundMode=loud refused: expected off, default or wav")},
    {"set_colour",
     Start::Good,
     {"set", "TextColor=white"},
     ExitCode::Refused,
     "",
     Refused("TextColor=white refused: expected a colour as #rrggbb")},
    {"set_version",
     Start::Good,
     {"set", "version=25"},
     ExitCode::Refused,
     "",
     Refused("\"version\" cannot be changed")},
    {"set_reserved",
     Start::Good,
     {"set", "Preserved558=0"},
     ExitCode::Refused,
     "",
     Refused("\"Preserved558\" cannot be changed")},
    {"set_unknown",
     Start::Good,
     {"set", "Colour=#000000"},
     ExitCode::Refused,
     "",
     Refused("unknown setting \"Colour\"")},
    {"set_what_it_already_holds_writes_nothing",
     Start::Good,
     {"set", "MemUpdate=90", "LogEnabled=off"},
     ExitCode::Success,
     "nothing to change in {file}\n",
     ""},
    {"set_other_version_refused",
     Start::OtherVersion,
     {"set", "MemUpdate=60"},
     ExitCode::Refused,
     "",
     Refused("{file} is for ZOK version 24; this program is for version 25; nothing written (--any-version "
             "writes all the same)")},
    {"set_other_version_when_asked",
     Start::OtherVersion,
     {"--any-version", "set", "MemUpdate=60"},
     ExitCode::Success,
     "MemUpdate: 90 -> 60\n1 setting changed in {file}\n",
     "",
     [](settings::SettingsRecord& r) { r.Set(fields::MemUpdate, 60); }},

    // Importing
    {"import_file",
     Start::Good,
     {"import", "{dir}/import.txt"},
     ExitCode::Success,
     "Delay: 300 -> 45\nWAVFile: /sounds/alarm.wav -> /a wav.wav\n2 settings changed in {file}\n",
     "",
     [](settings::SettingsRecord& r) {
       // Two lines come before this one in the input, a comment and an empty line, and both are
       // passed over. The carriage return after 45 does not count as part of the number.
       r.Set(fields::Delay, 45);
       // The blanks around the name and before the path are dropped, but the one inside the path
       // stays.
       r.Set(fields::WAVFile, "/a wav.wav");
     },
     "# copied from the first machine\r\n\r\nDelay = 45\r\n  WAVFile =  /a wav.wav\r\n"},
    {"import_standard_input",
     Start::Good,
     {"import", "-"},
     ExitCode::Success,
     "LowColor: #00ff00 -> #030201\n1 setting changed in {file}\n",
     "",
     [](settings::SettingsRecord& r) { r.Set(fields::LowColor, 0x010203u); },
     "LowColor = #030201\n"},
    {"import_malformed_line",
     Start::Good,
     {"import", "{dir}/import.txt"},
     ExitCode::Refused,
     "",
     Refused("line 2: expected \"Name = value\""),
     nullptr,
     "Delay = 45\nDelay 60\n"},
    {"import_refused_value",
     Start::Good,
     {"import", "-"},
     ExitCode::Refused,
     "",
     Refused("line 1: Delay=0 refused: The value you have typed doesn't seem to be a positive valid number ! "
             "(from 1 to 2147483647 seconds)"),
     nullptr,
     "Delay = 0\nMemUpdate = 5\n"},
    {"import_blanks_around_numbers_words_and_colours",
     Start::Good,
     {"import", "-"},
     ExitCode::Success,
     "MemUpdate: 90 -> 7\nFreePhysLimit: 32 -> 100\nCPULimit: 50 -> 16\nSoundMode: default -> wav\n"
     "LogEnabled: off -> on\nBackColor: #000000 -> #102030\n6 settings changed in {file}\n",
     "",
     [](settings::SettingsRecord& r) {
       r.Set(fields::MemUpdate, 7);
       // Tabs count as blanks on both sides of the name and of the value, and $10 is again 16.
       r.Set(fields::CPULimit, 16);
       // 100 megabytes, stored as 104857600 bytes; this line of the input has no blanks at all,
       // which must work as well.
       r.Set(fields::FreePhysLimit, 100 << 20);
       r.Set(fields::LogEnabled, 1);
       r.Set(fields::SoundMode, 2);
       // The # of a colour does not begin a comment, as it would at the start of a line. #102030
       // has red 10 and blue 30, hence 0x302010.
       r.Set(fields::BackColor, 0x302010u);
     },
     "MemUpdate = 7 \n\tCPULimit\t=\t$10\t\nFreePhysLimit=100\nLogEnabled =  ON \nSoundMode =\twav\n"
     "BackColor =  #102030  \n"},
    {"set_blanks_around_names_and_values",
     Start::Good,
     {"set", " Delay= 45 ", "MemFree\t=\toff"},
     ExitCode::Success,
     "MemFree: on -> off\nDelay: 300 -> 45\n2 settings changed in {file}\n",
     "",
     [](settings::SettingsRecord& r) {
       // The blanks are inside a single argument, " Delay= 45 ", so it is the program that has to
       // strip them. Delay is given first but reported second, after MemFree.
       r.Set(fields::Delay, 45);
       r.Set(fields::MemFree, 0);
     }},
    {"import_paths_bare_without_their_blanks_or_quoted_exactly",
     Start::Good,
     {"import", "-"},
     ExitCode::Success,
     "WAVFile: /sounds/alarm.wav -> C:\\Sons\\a.wav\n"
     "LogFile: /var/log/zok log.txt -> \"  \\\"x\\\"\\t\\\\\\x01\"\n2 settings changed in {file}\n",
     "",
     [](settings::SettingsRecord& r) {
       // Without quotes a backslash is an ordinary character, so \S and \a in the path are not
       // escapes; just the blank at the end is dropped.
       r.Set(fields::WAVFile, "C:\\Sons\\a.wav");
       // Between quotes the leading blanks are kept and the escapes are decoded: two blanks, "x"
       // with its quotation marks, a tab, a backslash and the byte 1. In the C++ literal \x01
       // stands last because a hexadecimal escape swallows any hexadecimal digit that follows it.
       r.Set(fields::LogFile, "  \"x\"\t\\\x01");
     },
     "WAVFile = C:\\Sons\\a.wav \nLogFile =  \"  \\\"x\\\"\\t\\\\\\x01\"  \n"},
    {"import_quoted_value_without_its_end",
     Start::Good,
     {"import", "-"},
     ExitCode::Refused,
     "",
     Refused("line 1: LogFile: a quoted value lacks its closing \""),
     nullptr,
     "LogFile = \"/x\nMemUpdate = 5\n"},
    {"import_text_after_a_quoted_value",
     Start::Good,
     {"import", "-"},
     ExitCode::Refused,
     "",
     Refused("line 1: WAVFile: nothing but blanks may follow the closing \""),
     nullptr,
     "WAVFile = \"/a\" b\n"},
    {"import_unknown_escape",
     Start::Good,
     {"import", "-"},
     ExitCode::Refused,
     "",
     Refused("line 1: WAVFile: unknown escape in a quoted value (\\\\, \\\", \\t, \\n, \\r, \\xHH)"),
     nullptr,
     "WAVFile = \"/a\\q\"\n"},
    {"import_quoted_line_break_refused",
     Start::Good,
     {"import", "-"},
     ExitCode::Refused,
     "",
     Refused("line 2: LogFile=\"/a\\nCPULimit = 1\" refused: a path cannot hold a line break or a NUL"),
     nullptr,
     "MemUpdate = 5\nLogFile = \"/a\\nCPULimit = 1\"\n"},
    {"import_missing_file",
     Start::Good,
     {"import", "{dir}/none.txt"},
     ExitCode::FileError,
     "",
     "*"},  // the system's reason: ImportSourceTest

    // Checking
    {"check_good", Start::Good, {"check"}, ExitCode::Success, "", ""},
    {"check_finds",
     Start::OutOfRange,
     {"check"},
     ExitCode::Findings,
     "MemUpdate = 0: The value you have typed doesn't seem to be a positive valid number ! (from 1 to "
     "2147483647 seconds)\n"
     "FreePhysLimit = 600: The value you have typed doesn't seem to be a positive valid number ! (from 1 to "
     "512 megabytes on this machine)\n"
     "LogFile = " +
         std::string(255, 'x') +
         ": The path of the chosen file is too long (more than 254 characters). Please choose a file with a "
         "shorter "
         "path.\n",
     ""},
    {"check_other_version",
     Start::OtherVersion,
     {"check"},
     ExitCode::Findings,
     "Version = 24: This version of the ZOK Setup program might not be compatible with your ZOK version. "
     "(This "
     "Setup is for version 25)\n",
     ""},

    // Working out a change without making it
    {"set_dry_run",
     Start::Good,
     {"set", "--dry-run", "MemUpdate=60", "Delay=300"},
     ExitCode::Success,
     "MemUpdate: 90 -> 60\n1 setting would change in {file}; nothing written (dry run)\n",
     ""},
    {"set_dry_run_nothing_to_change",
     Start::Good,
     {"set", "--dry-run", "MemUpdate=90"},
     ExitCode::Success,
     "nothing to change in {file}\n",
     ""},
    {"set_dry_run_refused",
     Start::Good,
     {"set", "--dry-run", "LogEnabled=yes"},
     ExitCode::Refused,
     "",
     Refused("LogEnabled=yes refused: expected on or off")},
    {"set_dry_run_other_version_refused",
     Start::OtherVersion,
     {"set", "--dry-run", "MemUpdate=60"},
     ExitCode::Refused,
     "",
     Refused("{file} is for ZOK version 24; this program is for version 25; nothing written (--any-version "
             "writes all the same)")},
    {"import_dry_run",
     Start::Good,
     {"import", "--dry-run", "-"},
     ExitCode::Success,
     "Delay: 300 -> 45\n1 setting would change in {file}; nothing written (dry run)\n",
     "",
     nullptr,
     "Delay = 45\n"},
    {"dry_run_read_only_file",
     Start::ReadOnly,
     {"set", "--dry-run", "MemUpdate=60"},
     ExitCode::FileError,
     "",
     Refused("cannot open {file} to change it: the file is read-only")},
    {"show_has_no_dry_run", Start::Good, {"show", "--dry-run"}, ExitCode::UsageError, "", "*"},
    {"show_has_no_dry_run_before_it_either",
     Start::Good,
     {"--dry-run", "show"},
     ExitCode::UsageError,
     "",
     "zok-settings: --dry-run goes with set and import only\n"},

    // JSON
    {"show_json",
     Start::Good,
     {"show", "--json"},
     ExitCode::Success,
     "{\"file\":{json:file},\"version\":25,\"settings\":{\"CPUUpdate\":\"1\",\"MemUpdate\":\"90\","
     "\"MemFree\":\"on\",\"FreePhysLimit\":\"32\",\"CPULimit\":\"50\",\"Delay\":\"300\","
     "\"PhysSndLimit\":\"16\",\"VirtSndLimit\":\"64\",\"SoundMode\":\"default\","
     "\"WAVFile\":\"/sounds/alarm.wav\",\"LogEnabled\":\"off\",\"LogFile\":\"/var/log/zok log.txt\","
     "\"BackColor\":\"#000000\",\"TextColor\":\"#ffffff\",\"LowColor\":\"#00ff00\","
     "\"MedColor\":\"#ffff00\",\"HighColor\":\"#a02030\"}}\n",
     ""},
    {"get_json_names_each_setting_once",
     Start::OtherVersion,
     {"get", "memupdate", "LOGFILE", "--json", "MemUpdate"},
     ExitCode::Success,
     "{\"file\":{json:file},\"version\":24,\"settings\":{\"MemUpdate\":\"90\","
     "\"LogFile\":\"/var/log/zok log.txt\"}}\n",
     Refused("warning: {file} is for ZOK version 24; this program is for version 25")},
    {"get_json_unknown_name",
     Start::Good,
     {"get", "--json", "Speed"},
     ExitCode::Refused,
     "",
     Refused("unknown setting \"Speed\"")},
    {"check_json_good",
     Start::Good,
     {"check", "--json"},
     ExitCode::Success,
     "{\"file\":{json:file},\"version\":25,\"findings\":[]}\n",
     ""},
    {"check_json_finds",
     Start::OtherVersion,
     {"check", "--json"},
     ExitCode::Findings,
     "{\"file\":{json:file},\"version\":24,\"findings\":[\"Version = 24: This version of the ZOK Setup "
     "program might not be compatible with your ZOK version. (This Setup is for version 25)\"]}\n",
     ""},
    {"set_json",
     Start::Good,
     {"set", "--json", "MemUpdate=60", "HighColor=#A02030", "LogFile=C:\\\"zok\"\tlog"},
     ExitCode::Success,
     "{\"file\":{json:file},\"version\":25,\"dry_run\":false,\"changed\":true,\"changes\":["
     "{\"name\":\"MemUpdate\",\"old\":\"90\",\"new\":\"60\"},"
     "{\"name\":\"LogFile\",\"old\":\"/var/log/zok log.txt\",\"new\":\"C:\\\\\\\"zok\\\"\\tlog\"}]}\n",
     "",
     [](settings::SettingsRecord& r) {
       // HighColor=#A02030 is also given but has no line here and no entry in the expected
       // changes: the record already holds that colour, and only the case of its letters differs.
       r.Set(fields::MemUpdate, 60);
       // `set` stores the backslash, quotation marks and tab as they are in the argument; just the
       // JSON output escapes them.
       r.Set(fields::LogFile, "C:\\\"zok\"\tlog");
     }},
    {"set_json_dry_run",
     Start::Good,
     {"set", "--json", "--dry-run", "cpulimit=$64"},
     ExitCode::Success,
     "{\"file\":{json:file},\"version\":25,\"dry_run\":true,\"changed\":true,\"changes\":["
     "{\"name\":\"CPULimit\",\"old\":\"50\",\"new\":\"100\"}]}\n",
     ""},
    // Before the command's name, as a script that puts the program's options first writes them.
    {"set_json_dry_run_before_the_command",
     Start::Good,
     {"--json", "--dry-run", "set", "cpulimit=$64"},
     ExitCode::Success,
     "{\"file\":{json:file},\"version\":25,\"dry_run\":true,\"changed\":true,\"changes\":["
     "{\"name\":\"CPULimit\",\"old\":\"50\",\"new\":\"100\"}]}\n",
     ""},
    {"set_json_nothing_to_change",
     Start::Good,
     {"set", "--json", "MemFree=ON"},
     ExitCode::Success,
     "{\"file\":{json:file},\"version\":25,\"dry_run\":false,\"changed\":false,\"changes\":[]}\n",
     ""},
    {"set_json_refused",
     Start::Good,
     {"set", "--json", "Colour=#000000"},
     ExitCode::Refused,
     "",
     Refused("unknown setting \"Colour\"")},
    {"import_json_dry_run",
     Start::Good,
     {"import", "--json", "--dry-run", "{dir}/import.txt"},
     ExitCode::Success,
     "{\"file\":{json:file},\"version\":25,\"dry_run\":true,\"changed\":true,\"changes\":["
     "{\"name\":\"SoundMode\",\"old\":\"default\",\"new\":\"off\"}]}\n",
     "",
     nullptr,
     "SoundMode = off\n"},
    {"export_has_no_json", Start::Good, {"export", "--json"}, ExitCode::UsageError, "", "*"},
    {"export_has_no_json_before_it_either",
     Start::Good,
     {"--json", "export"},
     ExitCode::UsageError,
     "",
     "zok-settings: --json does not go with export, whose text is for import\n"},

    // The file
    {"missing_file",
     Start::Missing,
     {"set", "MemUpdate=60"},
     ExitCode::FileError,
     "",
     Refused("cannot open {file} to change it: there is no such file")},
    {"read_only_file_cannot_be_changed",
     Start::ReadOnly,
     {"set", "MemUpdate=60"},
     ExitCode::FileError,
     "",
     Refused("cannot open {file} to change it: the file is read-only")},
    {"read_only_file_cannot_be_imported_into",
     Start::ReadOnly,
     {"import", "-"},
     ExitCode::FileError,
     "",
     Refused("cannot open {file} to change it: the file is read-only"),
     nullptr,
     "Delay = 45\n"},
    {"read_only_file_is_shown", Start::ReadOnly, {"show"}, ExitCode::Success, kGoodRecordText, ""},
    {"read_only_file_is_read", Start::ReadOnly, {"get", "Delay"}, ExitCode::Success, "300\n", ""},
    {"read_only_file_is_checked", Start::ReadOnly, {"check"}, ExitCode::Success, "", ""},
    {"short_file",
     Start::Short,
     {"set", "MemUpdate=60"},
     ExitCode::FileError,
     "",
     Refused("{file} is shorter than the 590-byte settings record")},
    {"short_file_shown",
     Start::Short,
     {"show"},
     ExitCode::FileError,
     "",
     Refused("{file} is shorter than the 590-byte settings record")},
    {"named_file_missing",
     Start::Good,
     {"--file", "{dir}/other.zok", "show"},
     ExitCode::FileError,
     "",
     Refused("cannot open {shown:other.zok}: there is no such file")},
    {"named_folder_is_not_shown",
     Start::Good,
     {"--file", "{dir}", "show"},
     ExitCode::FileError,
     "",
     Refused("cannot open {shown:}: it is not a regular file")},
    {"named_folder_is_not_changed",
     Start::Good,
     {"--file", "{dir}", "set", "MemUpdate=60"},
     ExitCode::FileError,
     "",
     Refused("cannot open {shown:} to change it: it is not a regular file")},

    // The command line
    {"no_command", Start::Good, {}, ExitCode::UsageError, "", "*"},
    {"unknown_command", Start::Good, {"frobnicate"}, ExitCode::UsageError, "", "*"},
    {"unknown_option", Start::Good, {"show", "--verbose"}, ExitCode::UsageError, "", "*"},
    {"set_without_value",
     Start::Good,
     {"set", "MemUpdate"},
     ExitCode::UsageError,
     "",
     Refused("\"MemUpdate\" is not NAME=VALUE")},
    {"get_without_name", Start::Good, {"get"}, ExitCode::UsageError, "", "*"},
    {"version", Start::Good, {"--version"}, ExitCode::Success, "zok-settings 2.0\n", ""},
    {"help", Start::Good, {"--help"}, ExitCode::Success, "*", ""},
    {"command_help", Start::Good, {"import", "--help"}, ExitCode::Success, "*", ""},
};

// Makes one test of each row, each with a fixture object of its own, so a new row needs nothing
// beyond its entry in the table.
INSTANTIATE_TEST_SUITE_P(Commands, CommandTableTest, testing::ValuesIn(kCases), test_support::CaseName());

// The texts that cannot be given whole in the table: what matters is that they say the right things.
TEST_F(CommandTest, HelpNamesTheCommandsAndExitStatuses) {
  WriteSettings();
  // An ASSERT, since the searches below mean nothing if the help was not printed.
  ASSERT_EQ(Run({"--help"}), 0);
  for (const char* word : {"show", "get", "set", "export", "import", "check", "--file"}) {
    EXPECT_NE(out.find(word), std::string::npos) << word;
  }
  // Runs over the program's own list of statuses, so a status added there must also appear in the
  // help, with no change to this test.
  for (const cli::ExitStatusMeaning& status : cli::kExitStatusMeanings) {
    // The number, two blanks and the meaning have to appear in the help in exactly this form, so
    // the spacing is part of what is checked.
    const std::string line =
        std::to_string(static_cast<int>(status.code)) + "  " + std::string(status.meaning);
    EXPECT_NE(out.find(line), std::string::npos) << line;
  }
  // The table leaves the error text of an unknown command uncompared; here it must at least point
  // to --help. The second Run replaces the texts of the first, so the help has to be searched
  // before it.
  ASSERT_EQ(Run({"frobnicate"}), static_cast<int>(ExitCode::UsageError));
  EXPECT_NE(err.find("--help"), std::string::npos) << err;
}

}  // namespace
}  // namespace cli_test
