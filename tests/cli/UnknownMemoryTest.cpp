// A machine that cannot tell its memory: the megabyte settings take what the file can hold, and
// `check` says why it cannot judge them against the machine.

#include "CommandFixture.h"
#include "cli/ExitCode.h"

namespace cli_test {
namespace {

namespace fields = settings::fields;
using cli::ExitCode;

class UnknownMemoryTest : public CommandTest {
 protected:
  void SetUp() override {
    system.memoryUnknown = true;
    WriteSettings();
  }
};

TEST_F(UnknownMemoryTest, CheckSaysTheMemoryCouldNotBeRead) {
  EXPECT_EQ(Run({"check"}), static_cast<int>(ExitCode::Findings));
  EXPECT_EQ(out,
            "the machine's memory could not be read: megabyte values are checked against 2047, the most the "
            "file can hold\n");
  EXPECT_EQ(err, "");
  EXPECT_EQ(ReadSettingsFile(), FileBytes(GoodRecord()));
}

TEST_F(UnknownMemoryTest, SetTakesUpToWhatTheFileCanHold) {
  EXPECT_EQ(Run({"set", "FreePhysLimit=2048"}), static_cast<int>(ExitCode::Refused));
  EXPECT_EQ(ReadSettingsFile(), FileBytes(GoodRecord()));

  EXPECT_EQ(Run({"set", "FreePhysLimit=2047", "VirtSndLimit=2047"}), static_cast<int>(ExitCode::Success));
  EXPECT_EQ(err, "");
  settings::SettingsRecord expected = GoodRecord();
  expected.Set(fields::FreePhysLimit, 2047 << 20);
  expected.Set(fields::VirtSndLimit, 2047 << 20);
  EXPECT_EQ(ReadSettingsFile(), FileBytes(expected));
}

}  // namespace
}  // namespace cli_test
