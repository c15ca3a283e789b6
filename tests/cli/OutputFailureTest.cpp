// Output that cannot be written is an error: every command that writes to standard output ends
// with exit status 4 and the system's reason when the output did not arrive, and changes nothing.

#include <cerrno>
#include <cstring>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "CommandFixture.h"
#include "NamedCase.h"
#include "cli/ExitCode.h"
#include "cli/SettingsCommands.h"

namespace cli_test {
namespace {

using test_support::PrintTo;

// A full disk: every write fails, and says why the way the C library does.
class FullDisk : public std::streambuf {
 protected:
  int_type overflow(int_type) override {
    errno = ENOSPC;
    return traits_type::eof();
  }
  std::streamsize xsputn(const char*, std::streamsize) override {
    errno = ENOSPC;
    return 0;
  }
};

struct OutputCase {
  std::string name;
  std::vector<std::string> arguments;
};

class OutputFailureTest : public CommandTest, public testing::WithParamInterface<OutputCase> {};

TEST_P(OutputFailureTest, EndsWithTheReasonAndChangesNothing) {
  settings::SettingsRecord record = GoodRecord();
  record.Set(settings::fields::MemUpdate, 0);  // something for check to report
  WriteSettings(record);
  FullDisk disk;
  std::ostream full(&disk);
  std::ostringstream errors;
  cli::CommandPorts ports{files, system, console, texts, full, errors};

  EXPECT_EQ(cli::RunSettingsCommand(GetParam().arguments, ports), static_cast<int>(cli::ExitCode::FileError));
  EXPECT_EQ(errors.str(),
            "zok-settings: cannot write to standard output: " + std::string(std::strerror(ENOSPC)) + "\n");
  EXPECT_EQ(ReadSettingsFile(), FileBytes(record));
}

INSTANTIATE_TEST_SUITE_P(Commands, OutputFailureTest,
                         testing::Values(OutputCase{"show", {"show"}}, OutputCase{"export", {"export"}},
                                         OutputCase{"get", {"get", "MemUpdate", "LogFile"}},
                                         OutputCase{"check", {"check"}}, OutputCase{"version", {"--version"}},
                                         OutputCase{"help", {"--help"}}),
                         test_support::CaseName());

}  // namespace
}  // namespace cli_test
