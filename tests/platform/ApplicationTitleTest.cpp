#include <gtest/gtest.h>

#include "PrintableText.h"
#include "platform/ApplicationTitle.h"

namespace {

struct TitleCase {
  const char* executablePath;
  const char* title;
};

void PrintTo(const TitleCase& c, std::ostream* out) {
  *out << test_support::Printable(c.executablePath) << " gives " << test_support::Printable(c.title);
}

class ApplicationTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitleTest, FollowsTheExecutableName) {
  EXPECT_EQ(platform::ApplicationTitle(GetParam().executablePath), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ApplicationTitleTest,
    testing::Values(TitleCase{"/x/SETUP.EXE", "Setup"}, TitleCase{"/x/setup", "setup"},
                    TitleCase{"/opt/zok/sETuP", "setup"},
                    TitleCase{"/a.b/Setup.tar.gz", "Setup"},  // dot in a directory
                    TitleCase{"setup", "setup"}, TitleCase{"/x/.hidden", ""}, TitleCase{"/x/", ""},
                    TitleCase{"", ""}, TitleCase{"/x/\xC3\x84NDERN", "\xC3\x84ndern"}));  // UTF-8 kept whole

}  // namespace
