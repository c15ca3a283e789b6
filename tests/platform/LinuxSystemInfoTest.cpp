/*
 * Checks the memory totals and the decimal separator that LinuxSystemInfo reports. The arithmetic
 * is tested through MemoryStatusFromCounts with made-up counts, so its limits don't depend on the
 * machine; the real query is only checked for plausible values. The separator tests change the
 * numeric locale of the whole process, and their fixture puts it back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "TempDir.h"
#include "platform/posix/LinuxSystemInfo.h"

namespace {

constexpr std::uint64_t kMost64 = UINT64_MAX;
constexpr std::uint32_t kMost32 = UINT32_MAX;

// The first three fields are the input, the last two the expected totals in bytes.
struct CountsCase {
  std::uint64_t totalRam;
  std::uint64_t totalSwap;
  std::uint64_t unitBytes;
  std::uint32_t totalPhys;
  std::uint32_t totalPageFile;
};

void PrintTo(const CountsCase& c, std::ostream* out) {
  *out << c.totalRam << " RAM " << c.totalSwap << " swap units of " << c.unitBytes;
}

class MemoryStatusFromCountsTest : public testing::TestWithParam<CountsCase> {};

TEST_P(MemoryStatusFromCountsTest, ClampsEachTotalWithoutWrapping) {
  const CountsCase& c = GetParam();
  const platform::MemoryStatus status =
      platform::MemoryStatusFromCounts(c.totalRam, c.totalSwap, c.unitBytes);
  EXPECT_EQ(status.totalPhys, c.totalPhys);
  EXPECT_EQ(status.totalPageFile, c.totalPageFile);
}

// Both counts are multiplied by the unit, and totalPageFile is RAM plus swap. With 4096-byte
// units, 1024 of RAM give 4 MiB, and 1024 + 512 give 6 MiB. Each total is clamped separately: 3
// GiB of RAM fits in 32 bits and stays exact, while 6 GiB with swap becomes the maximum.
INSTANTIATE_TEST_SUITE_P(
    Counts, MemoryStatusFromCountsTest,
    testing::Values(CountsCase{512u << 20, 0, 1, 512u << 20, 512u << 20},
                    CountsCase{1u << 20, 1u << 20, 1, 1u << 20, 2u << 20},
                    CountsCase{1024, 512, 4096, 4u << 20, 6u << 20},             // counted in pages
                    CountsCase{kMost32, 0, 1, kMost32, kMost32},                 // the largest exact
                    CountsCase{kMost32, 1, 1, kMost32, kMost32},                 // swap tips it over
                    CountsCase{3u << 30, 3u << 30, 1, 3u << 30, kMost32},        // the sum alone is over
                    CountsCase{16ull << 30, 0, 1, kMost32, kMost32},             // a big machine
                    CountsCase{1ull << 62, 1ull << 62, 4096, kMost32, kMost32},  // beyond 64 bits
                    CountsCase{kMost64, kMost64, kMost64, kMost32, kMost32},     // beyond 128 bits summed
                    CountsCase{0, 0, 0, 0, 0}));

TEST(LinuxSystemInfoTest, ThisMachineHasMemory) {
  platform::LinuxSystemInfo info;
  const std::optional<platform::MemoryStatus> status = info.GlobalMemoryStatus();
  ASSERT_TRUE(status);
  EXPECT_GT(status->totalPhys, 0u);
  // Equal is allowed: a machine without swap has the same totals, and so has one where both are
  // clamped.
  EXPECT_GE(status->totalPageFile, status->totalPhys);
}

// Restores the numeric locale a test changed.
class NumericLocaleTest : public testing::Test {
 protected:
  void TearDown() override { std::setlocale(LC_NUMERIC, saved_.c_str()); }

 private:
  // Copied into a string when the fixture is built, before the test body runs, because a later
  // setlocale call may overwrite the text behind the returned pointer.
  std::string saved_ = std::setlocale(LC_NUMERIC, nullptr);
};

TEST_F(NumericLocaleTest, PlainLocaleUsesAFullStop) {
  ASSERT_NE(std::setlocale(LC_NUMERIC, "C"), nullptr);
  EXPECT_EQ(platform::LinuxSystemInfo().DecimalSeparator(), '.');
}

// A German locale compiled into a scratch folder, for machines that have none installed.
class CompiledGermanLocale {
 public:
  // If localedef is missing or fails, LOCPATH stays as it was and the caller's next setlocale
  // decides whether to skip.
  CompiledGermanLocale() {
    const std::string command = "localedef -i de_DE -f UTF-8 '" + dir_ / "de_DE.UTF-8" + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) == 0) setenv("LOCPATH", dir_.Path().c_str(), 1);
  }
  // Runs before dir_ is destroyed, so LOCPATH never names a removed folder.
  ~CompiledGermanLocale() { unsetenv("LOCPATH"); }

 private:
  test_support::TempDir dir_;
};

TEST_F(NumericLocaleTest, FollowsTheLocaleSetByTheProgram) {
  const char* name = "de_DE.UTF-8";
  // Declared outside the if so that the compiled locale's folder lasts until the separator has
  // been read.
  std::optional<CompiledGermanLocale> compiled;
  if (std::setlocale(LC_NUMERIC, name) == nullptr) compiled.emplace();
  // Asks again because the folder may just have been added. If the first call succeeded, this
  // selects the same locale once more.
  if (std::setlocale(LC_NUMERIC, name) == nullptr) GTEST_SKIP() << "no locale with a decimal comma";
  EXPECT_EQ(platform::LinuxSystemInfo().DecimalSeparator(), ',');
}

}  // namespace
