#include <gtest/gtest.h>

#include <ostream>

#include "toolkit/TypingLimit.h"

namespace toolkit {
namespace {

struct LimitCase {
  const char* before;
  const char* after;
  std::size_t maxLength;
  const char* expected;
};

void PrintTo(const LimitCase& c, std::ostream* out) {
  *out << '"' << c.before << "\" -> \"" << c.after << "\" max " << c.maxLength;
}

class TypingLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(TypingLimitTest, CutsOnlyWhatTheUserInserted) {
  const LimitCase& c = GetParam();
  EXPECT_EQ(LimitTypedText(c.before, c.after, c.maxLength), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypingLimitTest,
    ::testing::Values(LimitCase{"", "1", 3, "1"},                            // typing within the limit
                      LimitCase{"123", "1234", 3, "123"},                    // a key at the limit is refused
                      LimitCase{"", "abcdef", 3, "abc"},                     // a paste is cut to fit
                      LimitCase{"12", "1ab2", 3, "1a2"},                     // a paste in the middle
                      LimitCase{"4294967295", "429496729", 3, "429496729"},  // deleting
                      LimitCase{"4294967295", "42949672955", 3, "4294967295"},  // over: no typing
                      LimitCase{"4294967295", "7", 3, "7"},                     // replacing a selection
                      LimitCase{"123", "1993", 3, "193"},      // selection replaced, paste cut
                      LimitCase{"12", "12345", 0, "12345"}));  // no limit

}  // namespace
}  // namespace toolkit
