// What `import` reads: a regular file or standard input of at most 1 MiB, whole or not at all;
// what it says about a text it refuses, and how any message shows a byte it cannot print. Every
// case leaves the settings file as it was.

#include <filesystem>
#include <string>
#include <vector>

#include "CommandFixture.h"
#include "NamedCase.h"
#include "cli/ExitCode.h"
#include "cli/MessageLines.h"

namespace cli_test {
namespace {

using cli::ExitCode;
using test_support::PrintTo;
using namespace std::string_literals;

constexpr std::size_t kMiB = 1 << 20;

// Comment lines filling exactly `size` bytes: a text that imports nothing.
std::string CommentsOf(std::size_t size) {
  std::string text;
  while (text.size() + 128 <= size) text += "#" + std::string(62, 'c') + "\n";
  return text + "#" + std::string(size - text.size() - 1, 'c');
}

struct SourceCase {
  std::string name;
  std::string source;  // under the test's folder; "-" is standard input
  std::string text;    // the file's or standard input's content
  ExitCode status;
  std::string err;  // what standard error begins with; "{dir}" stands for the folder
};

class ImportSourceTest : public CommandTest, public testing::WithParamInterface<SourceCase> {};

TEST_P(ImportSourceTest, ReadsOnlyASettingsTextAndSaysWhy) {
  const SourceCase& c = GetParam();
  WriteSettings();
  std::filesystem::create_directory(dir / "folder");
  const std::string folder = dir.Path().generic_string();
  const std::string source = c.source == "-" ? c.source : folder + "/" + c.source;
  if (c.source != "-" && c.source != "folder" && c.source != "none.txt")
    test_support::WriteFile(source, std::vector<std::uint8_t>(c.text.begin(), c.text.end()));

  EXPECT_EQ(Run({"import", source}, c.text), static_cast<int>(c.status));
  std::string expected = c.err;
  if (const std::size_t at = expected.find("{dir}"); at != std::string::npos) expected.replace(at, 5, folder);
  EXPECT_EQ(err.substr(0, expected.size()), expected) << err;
  // A text read whole imports nothing here, and the report says so.
  EXPECT_EQ(out, c.status == ExitCode::Success ? "nothing to change in " + files.ShownPath(path) + "\n" : "");
  EXPECT_EQ(ReadSettingsFile(), FileBytes(GoodRecord()));
}

std::string ManyFaults(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "no equals sign\n";
  return text;
}

std::string FaultLines(int from, int to) {
  std::string lines;
  for (int i = from; i <= to; ++i)
    lines += "zok-settings: line " + std::to_string(i) + ": expected \"Name = value\"\n";
  return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ImportSourceTest,
    testing::Values(
        SourceCase{
            "a_folder", "folder", "", ExitCode::FileError,
            "zok-settings: {dir}/folder is not a regular file: import reads a settings text from a file "
            "or from standard input; nothing written\n"},
        SourceCase{"missing", "none.txt", "", ExitCode::FileError,
                   "zok-settings: cannot read {dir}/none.txt: "},
        SourceCase{
            "file_over_1_MiB", "big.txt", CommentsOf(kMiB + 1), ExitCode::FileError,
            "zok-settings: {dir}/big.txt is larger than 1 MiB, far more than any settings text; nothing "
            "written\n"},
        SourceCase{
            "input_over_1_MiB", "-", CommentsOf(kMiB + 1), ExitCode::FileError,
            "zok-settings: standard input is larger than 1 MiB, far more than any settings text; nothing "
            "written\n"},
        SourceCase{"file_of_1_MiB", "full.txt", CommentsOf(kMiB), ExitCode::Success, ""},
        SourceCase{"twenty_faults_listed", "faults.txt", ManyFaults(20), ExitCode::Refused,
                   FaultLines(1, 20)},
        SourceCase{"then_how_many_more", "faults.txt", ManyFaults(25), ExitCode::Refused,
                   FaultLines(1, 20) + "zok-settings: and 5 more faults, not listed\n"},
        SourceCase{"unprintable_bytes_escaped", "-", "Mem\0Up\x1b[2Jdate = 5\n"s, ExitCode::Refused,
                   "zok-settings: line 1: unknown setting \"Mem\\x00Up\\x1b[2Jdate\"\n"}),
    test_support::CaseName());

// A fault quoting a huge value shows its start and how long the line was, not all of it.
TEST_F(CommandTest, AHugeValueIsCutInItsMessage) {
  WriteSettings();
  EXPECT_EQ(Run({"import", "-"}, "MemUpdate = " + std::string(900000, '9') + "\n"),
            static_cast<int>(ExitCode::Refused));
  EXPECT_LT(err.size(), 2 * cli::kLongestShownLine) << err.substr(0, 200);
  EXPECT_NE(err.find("... (cut; the line is "), std::string::npos) << err.substr(0, 200);
  EXPECT_EQ(ReadSettingsFile(), FileBytes(GoodRecord()));
}

// The parser's complaints repeat what was typed: a control character in it is shown, not acted on.
TEST_F(CommandTest, AnArgumentsControlBytesAreShownAsEscapes) {
  WriteSettings();
  EXPECT_EQ(Run({"show", "--bad\x1b[2J"}), static_cast<int>(ExitCode::UsageError));
  EXPECT_EQ(err.find('\x1b'), std::string::npos) << err;
  EXPECT_NE(err.find("--bad\\x1b[2J"), std::string::npos) << err;
}

}  // namespace
}  // namespace cli_test
