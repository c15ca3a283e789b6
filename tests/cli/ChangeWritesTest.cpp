// How set and import write: only the settings they change, so that another program's bytes
// written meanwhile stay; and a write that fails part way is put back once, and said so.

#include <fstream>
#include <string>

#include "CommandFixture.h"
#include "NamedCase.h"
#include "cli/ExitCode.h"

namespace cli_test {
namespace {

namespace fields = settings::fields;
using test_support::PrintTo;
using Transfer = test_support::TestFileAccess::Transfer;

TEST_F(CommandTest, AnotherProgramsFieldWrittenBetweenReadAndWriteStays) {
  WriteSettings();
  settings::SettingsRecord other = GoodRecord();
  other.Set(fields::LowColor, 0x123456u);
  files.afterRead = [&] {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(fields::LowColor.offset));
    file.write(reinterpret_cast<const char*>(other.Bytes().data() + fields::LowColor.offset), 4);
  };
  ASSERT_EQ(Run({"set", "MemUpdate=60"}), 0) << err;
  settings::SettingsRecord expected = other;
  expected.Set(fields::MemUpdate, 60);
  EXPECT_EQ(ReadSettingsFile(), FileBytes(expected));
}

struct WriteFaultCase {
  std::string name;
  Transfer write;
  int from;  // the writes the fault strikes, counted from 1: first the new fields, then the old put back
  int to;
  std::string err;         // after the program's name and "cannot write the settings record to <file>"
  bool firstFieldWritten;  // what the file holds afterwards: MemUpdate new, or every byte as before
};

class WriteFaultTest : public CommandTest, public testing::WithParamInterface<WriteFaultCase> {};

// Two fields change, MemUpdate then CPULimit: two writes, and a put-back of those reached.
TEST_P(WriteFaultTest, AFailedWriteIsPutBackOnceAndSaidSo) {
  const WriteFaultCase& c = GetParam();
  WriteSettings();
  files.write = c.write;
  files.writeFaultFrom = c.from;
  files.writeFaultTo = c.to;
  EXPECT_EQ(Run({"set", "MemUpdate=60", "CPULimit=70"}), static_cast<int>(cli::ExitCode::FileError));
  EXPECT_EQ(err, "zok-settings: cannot write the settings record to " + files.ShownPath(path) + c.err + "\n");
  settings::SettingsRecord expected = GoodRecord();
  if (c.firstFieldWritten) expected.Set(fields::MemUpdate, 60);
  EXPECT_EQ(ReadSettingsFile(), FileBytes(expected));
  EXPECT_LE(files.writes, 4) << "written more than once over";
}

const char kPutBack[] = "; its old bytes were put back, so it holds the settings it had";

INSTANTIATE_TEST_SUITE_P(
    Faults, WriteFaultTest,
    testing::Values(WriteFaultCase{"FirstWriteCutShort", Transfer::Short, 1, 1, kPutBack, false},
                    WriteFaultCase{"SecondWriteFails", Transfer::Fails, 2, 2, kPutBack, false},
                    WriteFaultCase{"PutBackFailsToo", Transfer::Fails, 2, 4,
                                   ", nor put its old bytes back: MemUpdate, CPULimit may now hold the old "
                                   "value, the new one or a mix of the two; nothing else was written",
                                   true}),
    test_support::CaseName());

}  // namespace
}  // namespace cli_test
