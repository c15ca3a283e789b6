#include "win32/ProgramMessageBox.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/win32/AnsiText.h"
#include "win32/ScreenCentre.h"

namespace win32 {
namespace {

using platform::BoxKind;
using platform::BoxResult;

// What the box ends with when it was closed through its window rather than a button.
constexpr int kClosedByWindow = 0x5A0C;
// The identifier of a system message box's text control.
constexpr int kTextControl = 0xFFFF;
// Posted to the box when it is first activated: it arrives once the box has placed its controls.
constexpr UINT kArrangeMessage = WM_APP;

// The box being shown: one at a time, since they are modal and everything runs on one thread.
struct ShownBox {
  BoxKind kind;
  HHOOK hook = nullptr;
  HWND window = nullptr;
  WNDPROC boxProc = nullptr;
  bool wrapped = false;
};
ShownBox* shown = nullptr;

void Arrange(HWND box);

// BCM_SETSHIELD, Vista's message that puts the administrator's shield on a button. The headers
// hide it when building for XP, whose buttons ignore it: they have no shield to show.
constexpr UINT kSetShield = 0x160C;

bool AsksYesOrNo(BoxKind kind) {
  return kind == BoxKind::Warning || kind == BoxKind::AdministratorQuestion;
}

LRESULT CALLBACK BoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SHOWWINDOW:
      if (wParam != FALSE) Arrange(window);
      break;
    case kArrangeMessage:
      Arrange(window);
      return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) != SC_CLOSE) break;
      [[fallthrough]];
    case WM_CLOSE:
      EndDialog(window, kClosedByWindow);
      return 0;
    case WM_COMMAND:
      // Escape: the No of a box that asks, the other boxes' OK.
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(window, AsksYesOrNo(shown->kind) ? IDNO : IDOK);
        return 0;
      }
      break;
    default:
      break;
  }
  return CallWindowProcW(shown->boxProc, window, message, wParam, lParam);
}

// The system's box wraps its text at a width of its own, narrower than half a wide screen. The
// text control is widened here to the widest line that the text breaks into while the box stays
// within half the screen's width, and the box and its buttons follow it.
void WrapWithinHalfTheScreen(HWND box) {
  const HWND text = GetDlgItem(box, kTextControl);
  if (text == nullptr) return;
  RECT boxFrame;
  RECT textArea;
  GetWindowRect(box, &boxFrame);
  GetWindowRect(text, &textArea);
  MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&textArea), 2);
  RECT textClient;
  GetClientRect(text, &textClient);
  const int frameWidth = textArea.right - textArea.left - textClient.right;
  const int frameHeight = textArea.bottom - textArea.top - textClient.bottom;
  const int oldWidth = textClient.right;
  const int oldHeight = textClient.bottom;
  const int room =
      GetSystemMetrics(SM_CXSCREEN) / 2 - (boxFrame.right - boxFrame.left - (textArea.right - textArea.left));
  if (room - frameWidth <= oldWidth) return;

  const int length = GetWindowTextLengthW(text);
  std::wstring textShown(static_cast<std::size_t>(length) + 1, L'\0');
  textShown.resize(static_cast<std::size_t>(GetWindowTextW(text, textShown.data(), length + 1)));
  UINT format = DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS;
  if ((GetWindowLongW(text, GWL_STYLE) & SS_NOPREFIX) != 0) format |= DT_NOPREFIX;
  const HDC dc = GetDC(text);
  const HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0)));
  RECT wrapped{0, 0, room - frameWidth, 0};
  DrawTextW(dc, textShown.c_str(), static_cast<int>(textShown.size()), &wrapped, format);
  // Never narrower than before: the buttons below may have set that width.
  const int width = std::max<int>(wrapped.right, oldWidth);
  RECT atWidth{0, 0, width, 0};
  DrawTextW(dc, textShown.c_str(), static_cast<int>(textShown.size()), &atWidth, format);
  SelectObject(dc, oldFont);
  ReleaseDC(text, dc);
  const int dx = width - oldWidth;
  const int dy = atWidth.bottom - oldHeight;
  if (dx == 0 && dy == 0) return;

  // The buttons keep their place below the text: centred if they were, otherwise at the right.
  RECT client;
  GetClientRect(box, &client);
  std::vector<HWND> buttons;
  RECT row{client.right, 0, 0, 0};
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t className[16] = L"";
    GetClassNameW(child, className, 16);
    if (lstrcmpiW(className, L"Button") != 0) continue;
    RECT place;
    GetWindowRect(child, &place);
    MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&place), 2);
    row.left = std::min(row.left, place.left);
    row.right = std::max(row.right, place.right);
    buttons.push_back(child);
  }
  const bool centred = std::abs(row.left - (client.right - row.right)) <= 2;
  for (const HWND button : buttons) {
    RECT place;
    GetWindowRect(button, &place);
    MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&place), 2);
    SetWindowPos(button, nullptr, place.left + (centred ? dx / 2 : dx), place.top + dy, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  SetWindowPos(text, nullptr, 0, 0, width + frameWidth, atWidth.bottom + frameHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(box, nullptr, 0, 0, boxFrame.right - boxFrame.left + dx, boxFrame.bottom - boxFrame.top + dy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Wraps the text once the box has placed it and its buttons, and centres the box. Windows activates
// the box after that and shows it before; Wine shows it after that, and activates an owned box while
// it places them, an unowned one before.
void Arrange(HWND box) {
  if (!shown->wrapped && GetWindowTextLengthW(GetDlgItem(box, kTextControl)) > 0) {
    shown->wrapped = true;
    WrapWithinHalfTheScreen(box);
  }
  CentreOnScreen(box);
}

// Catches the box as it is first activated, before the user sees it.
LRESULT CALLBACK WatchForBox(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && shown != nullptr && shown->window == nullptr) {
    const HWND box = reinterpret_cast<HWND>(wParam);
    shown->window = box;
    CentreOnScreen(box);
    PostMessageW(box, kArrangeMessage, 0, 0);
    // A Yes/No box comes with its close box disabled; the program tells its use apart instead.
    EnableMenuItem(GetSystemMenu(box, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_ENABLED);
    if (shown->kind == BoxKind::AdministratorQuestion)
      SendMessageW(GetDlgItem(box, IDYES), kSetShield, 0, TRUE);
    shown->boxProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BoxProc)));
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

BoxResult ShowProgramMessage(HWND owner, BoxKind kind, const std::string& text,
                             const std::string& applicationTitle) {
  UINT style = MB_SETFOREGROUND | (owner != nullptr ? MB_APPLMODAL : MB_TASKMODAL);
  std::wstring caption;
  switch (kind) {
    case BoxKind::Error:
      caption = L"Error";
      style |= MB_OK | MB_ICONERROR;
      break;
    case BoxKind::Warning:
      caption = L"Warning";
      style |= MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON1;
      break;
    case BoxKind::Plain:
      caption = platform::WideFromAnsi(applicationTitle);
      style |= MB_OK;
      break;
    case BoxKind::AdministratorQuestion:
      caption = platform::WideFromAnsi(applicationTitle);
      style |= MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON1;
      break;
  }

  ShownBox box{kind};
  ShownBox* const outer = shown;
  shown = &box;
  box.hook = SetWindowsHookExW(WH_CBT, &WatchForBox, nullptr, GetCurrentThreadId());
  const int answer = MessageBoxW(owner, platform::WideFromAnsi(text).c_str(), caption.c_str(), style);
  if (box.hook != nullptr) UnhookWindowsHookEx(box.hook);
  shown = outer;

  switch (answer) {
    case IDYES:
      return BoxResult::Yes;
    case IDNO:
      return BoxResult::No;
    case kClosedByWindow:
      return BoxResult::Closed;
    default:
      return BoxResult::Ok;
  }
}

}  // namespace win32
