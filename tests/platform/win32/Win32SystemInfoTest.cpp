#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

#include "NamedCase.h"
#include "platform/win32/Win32SystemInfo.h"

namespace {

using platform::MemoryStatus;

// Held in 64 bits so that adding one in the table gives 4,294,967,296 instead of wrapping to zero.
constexpr std::uint64_t kMost32 = 4'294'967'295;

struct TotalsCase {
  const char* name;
  std::uint64_t totalPhys;
  std::uint64_t totalPageFile;
  std::uint32_t expectedPhys;
  std::uint32_t expectedPageFile;
};

using test_support::PrintTo;

class MemoryTotalsTest : public testing::TestWithParam<TotalsCase> {};

TEST_P(MemoryTotalsTest, ClampsEachTotalAt32Bits) {
  const TotalsCase& c = GetParam();
  const MemoryStatus status = platform::MemoryStatusFromTotals(c.totalPhys, c.totalPageFile);
  EXPECT_EQ(status.totalPhys, c.expectedPhys);
  EXPECT_EQ(status.totalPageFile, c.expectedPageFile);
}

// Cutting off the high bits instead of capping would show here: JustOver would become 0, and the 6
// GiB page file would become 2 GiB.
INSTANTIATE_TEST_SUITE_P(
    Totals, MemoryTotalsTest,
    testing::Values(TotalsCase{"Small", 512u << 20, 1536u << 20, 512u << 20, 1536u << 20},
                    TotalsCase{"Largest", kMost32, kMost32, 4'294'967'295u, 4'294'967'295u},
                    TotalsCase{"JustOver", kMost32 + 1, kMost32 + 1, 4'294'967'295u, 4'294'967'295u},
                    TotalsCase{"PageFileOverOnly", 3ull << 30, 6ull << 30, 3u << 30, 4'294'967'295u},
                    TotalsCase{"Terabytes", 1ull << 40, 2ull << 40, 4'294'967'295u, 4'294'967'295u},
                    TotalsCase{"None", 0, 0, 0, 0}),
    test_support::CaseName());

TEST(Win32SystemInfoTest, TotalsOfThisMachine) {
  const std::optional<MemoryStatus> status = platform::Win32SystemInfo().GlobalMemoryStatus();
  ASSERT_TRUE(status);
  EXPECT_GT(status->totalPhys, 0u);
  EXPECT_GE(status->totalPageFile, status->totalPhys);
}

struct SeparatorCase {
  const char* name;
  std::wstring localeText;
  char expected;
};

class SeparatorTest : public testing::TestWithParam<SeparatorCase> {};

TEST_P(SeparatorTest, TakesTheFirstCharacter) {
  EXPECT_EQ(platform::SeparatorFromLocaleText(GetParam().localeText), GetParam().expected);
}

// Text that yields no character in the code page falls back to a full stop, as empty text does. In
// the surrogate case the first unit is only half of a character, so it can't be converted alone.
INSTANTIATE_TEST_SUITE_P(Texts, SeparatorTest,
                         testing::Values(SeparatorCase{"Point", L".", '.'}, SeparatorCase{"Comma", L",", ','},
                                         SeparatorCase{"Several", L",;", ','},
                                         SeparatorCase{"Empty", L"", '.'},
                                         SeparatorCase{"ArabicOutsideTheCodePage", L"\u066b", '.'},
                                         SeparatorCase{"HalfASurrogatePair", L"\xd835\xdfce", '.'}),
                         test_support::CaseName());

// Sets the user's own decimal separator for the length of a test, as the regional settings would.
class UserSeparator {
 public:
  // The old value must be read before the new one is set. Four characters are the most Windows
  // allows for this text, terminator included.
  explicit UserSeparator(const wchar_t* separator) {
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_, 4);
    set_ = SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator) != 0;
  }
  // The setting belongs to the user rather than to this process, so without this it would outlast
  // the test run.
  ~UserSeparator() { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_); }
  // A copy would restore the setting a second time, possibly while the original is still in use.
  UserSeparator(const UserSeparator&) = delete;
  UserSeparator& operator=(const UserSeparator&) = delete;
  bool Set() const { return set_; }

 private:
  wchar_t saved_[4] = L".";
  bool set_ = false;
};

TEST(Win32SystemInfoTest, DecimalSeparatorFollowsTheUsersLocale) {
  for (const wchar_t* separator : {L",", L"#", L"."}) {
    // Made anew in each pass, so the user's own separator is back before the next one is tried,
    // and also when the ASSERT below leaves the test.
    UserSeparator user(separator);
    ASSERT_TRUE(user.Set());
    EXPECT_EQ(platform::Win32SystemInfo().DecimalSeparator(), static_cast<char>(separator[0]));
  }
}

}  // namespace
