/*
 * Runs ApplicationTitle over tables of executable paths and compares each title with the expected
 * one. TitleOf chooses the lowering function for the system, and both fixtures go through it. The
 * first table holds on both systems. After it, Windows adds letters of the code page, converted
 * from wide text, while other systems add UTF-8 names to the first fixture.
 */
#include <gtest/gtest.h>

#include "PrintableText.h"
#include "platform/ApplicationTitle.h"

#ifdef _WIN32
#include "platform/win32/AnsiText.h"
#include "platform/win32/CodePageLetters.h"
#endif

namespace {

// The title with the lowering the program itself uses on this system.
std::string TitleOf(std::string_view executablePath) {
#ifdef _WIN32
  return platform::ApplicationTitle(executablePath, platform::LowerCodePageAfterFirst);
#else
  return platform::ApplicationTitle(executablePath, platform::LowerAsciiAfterFirst);
#endif
}

struct TitleCase {
  const char* executablePath;
  const char* title;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TitleCase.
void PrintTo(const TitleCase& c, std::ostream* out) {
  *out << test_support::Printable(c.executablePath) << " gives " << test_support::Printable(c.title);
}

class ApplicationTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitleTest, FollowsTheExecutableName) {
  EXPECT_EQ(TitleOf(GetParam().executablePath), GetParam().title);
}

// The title is the part after the last slash, cut at its first dot, with the first character kept
// and the rest lowered. "/a.b/Setup.tar.gz" becomes "Setup.tar.gz", then "Setup"; ".hidden" is cut
// at once and leaves nothing.
INSTANTIATE_TEST_SUITE_P(Names, ApplicationTitleTest,
                         testing::Values(TitleCase{"/x/SETUP.EXE", "Setup"}, TitleCase{"/x/setup", "setup"},
                                         TitleCase{"/opt/zok/sETuP", "setup"},
                                         TitleCase{"/a.b/Setup.tar.gz", "Setup"},  // dot in a directory
                                         TitleCase{"setup", "setup"}, TitleCase{"/x/.hidden", ""},
                                         TitleCase{"/x/", ""}, TitleCase{"", ""}, TitleCase{"/x/S", "S"}));

#ifdef _WIN32

// Names written as Unicode, put into the code page the way the platform layer reports them.
struct CodePageCase {
  const wchar_t* executablePath;
  const wchar_t* title;
};

void PrintTo(const CodePageCase& c, std::ostream* out) {
  *out << "character " << static_cast<unsigned>(c.title[0]);
}

class CodePageTitleTest : public testing::TestWithParam<CodePageCase> {};

TEST_P(CodePageTitleTest, LowersEveryLetterOfTheCodePage) {
  const std::optional<std::string> path = platform::AnsiFromWide(GetParam().executablePath);
  if (!path) GTEST_SKIP() << "the code page cannot hold this name";
  // The right side is an optional: if the title could not be converted it would be empty, equal no
  // string and fail the test.
  EXPECT_EQ(TitleOf(*path), platform::AnsiFromWide(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(Letters, CodePageTitleTest,
                         testing::Values(CodePageCase{L"C:/x/\u00C9T\u00C9.exe", L"\u00C9t\u00E9"},
                                         CodePageCase{L"C:/x/\u00C4NDERN\u00C6.exe", L"\u00C4ndern\u00E6"},
                                         CodePageCase{L"C:/x/\u0160\u017DO.exe", L"\u0160\u017Eo"},
                                         CodePageCase{L"C:/x/\u0417\u041E\u041A.exe", L"\u0417\u043E\u043A"},
                                         CodePageCase{L"C:/x/\u00E9T\u00C9.exe", L"\u00E9t\u00E9"}));

#else

// The bytes of a UTF-8 name are kept as they are: only ASCII letters are lowered.
INSTANTIATE_TEST_SUITE_P(Utf8, ApplicationTitleTest,
                         testing::Values(TitleCase{"/x/\xC3\x84NDERN", "\xC3\x84ndern"},
                                         TitleCase{"/x/S\xC3\x89TUP", "S\xC3\x89tup"}));

#endif

}  // namespace
