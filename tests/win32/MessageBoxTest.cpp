// The program's message boxes as real Windows message boxes: what they show, and Windows' own key
// for closing a window. The other ways of closing them are in the shared view suite.

#include <gtest/gtest.h>
#include <windows.h>

#include "ModalAnswers.h"
#include "win32/Win32Host.h"

namespace win32_test {
namespace {

using platform::BoxKind;
using platform::BoxResult;

// Alt+F4 is the system's close command, not the No button, although No is the Escape button.
TEST(Win32Host, AltF4ClosesTheBoxWithoutAnAnswer) {
  win32::Win32Host host("setup");
  ModalAnswers answers({AnswerBox(AltF4())});
  EXPECT_EQ(host.ShowMessage(BoxKind::Warning, "Would you like to continue?"), BoxResult::Closed);
  EXPECT_TRUE(answers.AllAnswered());
}

struct LookCase {
  const char* name;
  BoxKind kind;
  const wchar_t* title;
  LPCWSTR icon;  // a system icon, or null for none
  std::vector<std::wstring> buttons;
  const wchar_t* defaultButton;
};

void PrintTo(const LookCase& c, std::ostream* os) {
  *os << c.name;
}

class BoxLookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(BoxLookTest, ShowsCaptionIconAndButtonsCentredOnTheScreen) {
  const LookCase& look = GetParam();
  win32::Win32Host host("setup");
  BoxSeen seen;
  ModalAnswers answers({AnswerBox(PressKey(VK_RETURN), &seen)});
  host.ShowMessage(look.kind, "First line\r\rAfter an empty line");

  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.title, look.title);
  EXPECT_EQ(seen.icon, look.icon != nullptr ? LoadIconW(nullptr, look.icon) : nullptr);
  EXPECT_EQ(seen.buttons, look.buttons);
  EXPECT_EQ(seen.defaultButton, look.defaultButton);
  EXPECT_EQ(seen.text, L"First line\r\rAfter an empty line");
  // The whole monitor, a taskbar included: the box is centred on the screen, not its work area.
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromRect(&seen.frame, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& screen = monitor.rcMonitor;
  EXPECT_LE(std::abs((seen.frame.left + seen.frame.right) - (screen.left + screen.right)), 4);
  EXPECT_LE(std::abs((seen.frame.top + seen.frame.bottom) - (screen.top + screen.bottom)), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Win32Host, BoxLookTest,
    ::testing::Values(
        LookCase{"Error", BoxKind::Error, L"Error", IDI_ERROR, {L"OK"}, L"OK"},
        LookCase{"Warning", BoxKind::Warning, L"Warning", IDI_WARNING, {L"&Yes", L"&No"}, L"&Yes"},
        LookCase{"AdministratorQuestionHasTheApplicationTitle",
                 BoxKind::AdministratorQuestion,
                 L"setup",
                 IDI_QUESTION,
                 {L"&Yes", L"&No"},
                 L"&Yes"},
        LookCase{"PlainHasTheApplicationTitle", BoxKind::Plain, L"setup", nullptr, {L"OK"}, L"OK"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(Win32Host, WrapsALongTextWithinHalfTheScreen) {
  win32::Win32Host host("setup");
  BoxSeen seen;
  ModalAnswers answers({AnswerBox(ClickOn(L"OK"), &seen)});
  std::string text;
  // Twelve copies of 48 characters make 576 with no line break among them, so only wrapping can
  // keep the box narrow.
  for (int i = 0; i < 12; ++i) text += "Please check if the zok.zok file is accessible. ";
  host.ShowMessage(BoxKind::Error, text);
  ASSERT_TRUE(seen.shown);
  EXPECT_LE(seen.frame.right - seen.frame.left, GetSystemMetrics(SM_CXSCREEN) / 2);
}

// Which buttons were told to show the administrator's shield, seen as the messages reach them.
std::vector<std::wstring> shieldedButtons;

LRESULT CALLBACK WatchForShields(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
  // BCM_SETSHIELD, which the headers hide when building for XP.
  if (code == HC_ACTION && message->message == 0x160C && message->lParam != 0)
    shieldedButtons.push_back(TextOf(message->hwnd));
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The system draws the shield from Vista on; XP's buttons ignore the message.
TEST(Win32Host, OnlyTheAdministratorQuestionsYesCarriesTheShield) {
  for (const BoxKind kind : {BoxKind::AdministratorQuestion, BoxKind::Warning}) {
    shieldedButtons.clear();
    win32::Win32Host host("setup");
    const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, &WatchForShields, nullptr, GetCurrentThreadId());
    ModalAnswers answers({AnswerBox(PressKey(VK_ESCAPE))});
    host.ShowMessage(kind, "Would you like to start the ZOK Setup again as administrator?");
    UnhookWindowsHookEx(hook);
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(shieldedButtons, kind == BoxKind::AdministratorQuestion ? std::vector<std::wstring>{L"&Yes"}
                                                                      : std::vector<std::wstring>{});
  }
}

}  // namespace
}  // namespace win32_test
