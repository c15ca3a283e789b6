// The version warning as a real Windows message box: its text is wrapped only where a line would
// pass half the screen's width.

#include <gtest/gtest.h>
#include <windows.h>

#include "ModalAnswers.h"
#include "win32/Win32Host.h"

namespace win32_test {
namespace {

// Opens the warning through the host while a prepared answer waits for the box. That answer
// measures the box's text and buttons into a TextSeen, then clicks Yes so that the call can
// return. The checks run afterwards on the stored measurements, since the box is gone by then.
// Line counts come from measuring the text again with the control's own font and width.
constexpr wchar_t kFirstSentence[] =
    L"This version of the ZOK Setup program might not be compatible with your ZOK version.";

// What the box's text control shows: its lines as it draws them at its width, and the height
// of one of them.
struct TextSeen {
  // Stays 0 when the box has no text control, which the test checks before it trusts the other
  // values.
  int lines = 0;
  int lineHeight = 0;
  int width = 0;
  int height = 0;
  bool firstSentenceOnOneLine = false;
  bool buttonsBelowTheTextInsideTheBox = false;
};

// DT_CALCRECT draws nothing and only moves the bottom of the rectangle, so with a top of 0 the
// bottom is the height. DT_NOPREFIX keeps an ampersand as an ordinary character.
int DrawnHeight(HDC dc, const std::wstring& text, int width) {
  RECT area{0, 0, width, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
            DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  return area.bottom;
}

TextSeen SeeText(HWND box) {
  TextSeen seen;
  // 0xFFFF is the id a message box gives its text control.
  const HWND text = GetDlgItem(box, 0xFFFF);
  if (text == nullptr) return seen;
  RECT client;
  GetClientRect(text, &client);
  seen.width = client.right;
  seen.height = client.bottom;
  const HDC dc = GetDC(text);
  // A fresh DC holds the system font, so without the control's font both the line height and the
  // wrapping would be measured wrongly.
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics;
  GetTextMetricsW(dc, &metrics);
  seen.lineHeight = metrics.tmHeight;
  seen.lines = DrawnHeight(dc, TextOf(text), seen.width) / seen.lineHeight;
  seen.firstSentenceOnOneLine = DrawnHeight(dc, kFirstSentence, seen.width) == seen.lineHeight;
  SelectObject(dc, old);
  ReleaseDC(text, dc);

  RECT textArea;
  GetWindowRect(text, &textArea);
  RECT boxArea;
  GetClientRect(box, &boxArea);
  // Maps the rectangle as two points to screen coordinates, the ones GetWindowRect gives for the
  // text and the buttons.
  MapWindowPoints(box, nullptr, reinterpret_cast<POINT*>(&boxArea), 2);
  seen.buttonsBelowTheTextInsideTheBox = true;
  for (const wchar_t* name : {L"&Yes", L"&No"}) {
    const HWND button = ChildWithText(box, L"Button", name);
    RECT place{};
    if (button != nullptr) GetWindowRect(button, &place);
    // One missing or misplaced button turns the result false for good.
    seen.buttonsBelowTheTextInsideTheBox &= button != nullptr && place.top >= textArea.bottom &&
                                            place.left >= boxArea.left && place.right <= boxArea.right &&
                                            place.bottom <= boxArea.bottom;
  }
  return seen;
}

// Owned by the dialog or, at start-up, by the window of the taskbar button, or by none: the system
// lays out an owned box in another order.
TEST(WarningWrapTest, VersionWarningKeepsItsFirstSentenceOnOneLine) {
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  ASSERT_GE(screenWidth, 1280) << "this test needs a screen as wide as the one it is set up with";
  const HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr,
                                     nullptr, GetModuleHandleW(nullptr), nullptr);
  for (const HWND boxOwner : {HWND{nullptr}, owner}) {
    SCOPED_TRACE(boxOwner != nullptr ? "owned" : "unowned");
    win32::Win32Host host("setup");
    host.SetDialogWindow(boxOwner);
    TextSeen seen;
    const ModalAnswers::Step yes = AnswerBox(ClickOn(L"&Yes"));
    ModalAnswers answers({{yes.answers, [&](HWND box) {
                             seen = SeeText(box);
                             yes.act(box);
                           }}});
    host.ShowMessage(platform::BoxKind::Warning,
                     "This version of the ZOK Setup program might not be compatible with your ZOK version."
                     "\r\r(Your ZOK version          : 24 )\r(This Setup is for version : 25 )\r\r"
                     "Would you like to continue?");
    ASSERT_TRUE(answers.AllAnswered());
    ASSERT_GT(seen.lineHeight, 0) << "the box has no text control";
    EXPECT_EQ(seen.lines, 6);
    EXPECT_TRUE(seen.firstSentenceOnOneLine) << "at a width of " << seen.width;
    EXPECT_LE(seen.width, screenWidth / 2);
    EXPECT_GE(seen.height, seen.lines * seen.lineHeight) << "the text is cut off";
    EXPECT_TRUE(seen.buttonsBelowTheTextInsideTheBox);
  }
  DestroyWindow(owner);
}

}  // namespace
}  // namespace win32_test
