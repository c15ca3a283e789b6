#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32/AnsiText.h"

namespace {

using platform::AnsiFromWide;
using platform::AnsiShownFromWide;
using platform::WideFromAnsi;

TEST(AnsiTextTest, AsciiGoesBothWays) {
  const std::string path = "C:/Program Files/ZOK/Sounds/alarm 1.wav";
  EXPECT_EQ(WideFromAnsi(path), L"C:/Program Files/ZOK/Sounds/alarm 1.wav");
  EXPECT_EQ(AnsiFromWide(WideFromAnsi(path)), path);
  EXPECT_EQ(AnsiFromWide(L""), std::string());
  EXPECT_EQ(WideFromAnsi(""), L"");
}

TEST(AnsiTextTest, EverySingleByteComesBackUnchanged) {
  if (GetACP() == CP_UTF8) GTEST_SKIP() << "the code page is UTF-8: not every byte is a character";
  for (int byte = 1; byte < 256; ++byte) {
    if (IsDBCSLeadByte(static_cast<BYTE>(byte))) continue;
    const std::string one(1, static_cast<char>(byte));
    EXPECT_EQ(AnsiFromWide(WideFromAnsi(one)), one) << "byte " << byte;
  }
}

// A character with no exact form in the code page is refused, even where a look-alike exists
// ("Ā" has the best-fit "A" in Western code pages).
TEST(AnsiTextTest, CharactersOutsideTheCodePageAreRefused) {
  if (GetACP() == CP_UTF8) GTEST_SKIP() << "the code page is UTF-8: it holds every character";
  for (const std::wstring text : {L"C:/Sounds/\u0100larm.wav", L"\u4e2d", L"x\u0100"}) {
    EXPECT_EQ(AnsiFromWide(text), std::nullopt) << "length " << text.size();
  }
}

// Shown, such a character is a '?' of its own, never a look-alike that could name another file;
// what the code page holds is kept.
TEST(AnsiTextTest, CharactersOutsideTheCodePageAreShownAsQuestionMarks) {
  if (GetACP() == CP_UTF8) GTEST_SKIP() << "the code page is UTF-8: it holds every character";
  EXPECT_EQ(AnsiShownFromWide(L"C:/Sounds/\u0100larm \u4e2d.wav"), "C:/Sounds/?larm ?.wav");
  EXPECT_EQ(AnsiShownFromWide(L""), "");
  const std::wstring held = WideFromAnsi("\xC9t\xE9");
  EXPECT_EQ(AnsiShownFromWide(held + L"\u0100"), AnsiFromWide(held).value() + "?");
}

TEST(AnsiTextTest, BrokenUtf16IsRefused) {
  EXPECT_EQ(AnsiFromWide(std::wstring(1, L'\xd800')), std::nullopt);
}

}  // namespace
