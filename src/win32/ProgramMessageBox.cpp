#include "win32/ProgramMessageBox.h"

#include "platform/win32/AnsiText.h"

namespace win32 {
namespace {

using platform::BoxKind;
using platform::BoxResult;

// What the box ends with when it was closed through its window rather than a button.
constexpr int kClosedByWindow = 0x5A0C;

// The box being shown: one at a time, since they are modal and everything runs on one thread.
struct ShownBox {
  BoxKind kind;
  HHOOK hook = nullptr;
  HWND window = nullptr;
  WNDPROC boxProc = nullptr;
};
ShownBox* shown = nullptr;

LRESULT CALLBACK BoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) != SC_CLOSE) break;
      [[fallthrough]];
    case WM_CLOSE:
      EndDialog(window, kClosedByWindow);
      return 0;
    case WM_COMMAND:
      // Escape: the warning's No, the other boxes' OK.
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(window, shown->kind == BoxKind::Warning ? IDNO : IDOK);
        return 0;
      }
      break;
    default:
      break;
  }
  return CallWindowProcW(shown->boxProc, window, message, wParam, lParam);
}

void CentreOnScreen(HWND window) {
  RECT frame;
  GetWindowRect(window, &frame);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& area = monitor.rcMonitor;  // the whole screen, a taskbar included
  SetWindowPos(window, nullptr, area.left + (area.right - area.left - (frame.right - frame.left)) / 2,
               area.top + (area.bottom - area.top - (frame.bottom - frame.top)) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Catches the box as it is first activated, before the user sees it.
LRESULT CALLBACK WatchForBox(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && shown != nullptr && shown->window == nullptr) {
    const HWND box = reinterpret_cast<HWND>(wParam);
    shown->window = box;
    CentreOnScreen(box);
    // A Yes/No box comes with its close box disabled; the program tells its use apart instead.
    EnableMenuItem(GetSystemMenu(box, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_ENABLED);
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
