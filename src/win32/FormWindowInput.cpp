// Routing input: the one place where the user's keys, presses and editing reach the model.

#include <windows.h>
// The common controls' messages, which need the Windows types first.
#include <commctrl.h>

#include <optional>

#include "platform/win32/AnsiText.h"
#include "win32/ControlState.h"
#include "win32/FormWindow.h"
#include "win32/WindowText.h"

namespace win32 {
namespace {

using toolkit::Control;
using toolkit::Key;
using toolkit::Kind;

}  // namespace

template <typename Call>
void FormWindow::RunModel(Call&& call, const Control* clickedEdit) {
  struct InCall {
    explicit InCall(bool& flag) : flag_(flag) { flag_ = true; }
    ~InCall() { flag_ = false; }
    bool& flag_;
  };
  focusNotices_ = 0;
  {
    const InCall guard(inModelCall_);
    call();
  }
  ShowFocus();
  const Control* focused = form_.Focused();
  if (focusNotices_ > 0 && IsEdit(focused) && focused != clickedEdit)
    SendMessageW(WindowOf(*focused), EM_SETSEL, 0, -1);
}

void FormWindow::EditChanged(HWND edit) {
  if (settingText_) return;
  Control* control = ControlAt(edit);
  if (!IsEdit(control)) return;
  // Only the focused edit takes the user's editing.
  if (form_.Focused() == control && !inModelCall_) {
    if (const std::optional<std::string> text = platform::AnsiFromWide(WindowText(edit)))
      RunModel([this, &text] { form_.UserEditText(*text); });
  }
  // Whatever the model did not take, a character the code page cannot hold among it, is put back.
  ShowText(*control);
}

bool FormWindow::PreTranslate(const MSG& message) {
  if (message.hwnd != window_ && !IsChild(window_, message.hwnd)) return false;  // boxes and dialogs
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
      return RouteKey(message);
    case WM_CHAR:
    case WM_DEADCHAR:
      return !InFocusedEdit(message.hwnd);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      return RoutePress(message);
    case WM_LBUTTONUP:
      return RouteRelease(message);
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_MBUTTONUP:
    case WM_XBUTTONDOWN:
    case WM_XBUTTONDBLCLK:
    case WM_XBUTTONUP:
      // Only the focused edit has a context menu: its Paste would change a field the focus is not in.
      return !InFocusedEdit(message.hwnd);
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      return true;  // the wheel would change the page over the tabs
    default:
      return false;
  }
}

bool FormWindow::RoutePress(const MSG& message) {
  Control* control = ControlAt(message.hwnd);
  if (control == nullptr || inModelCall_) return true;
  switch (control->GetKind()) {
    case Kind::Notebook: {
      const HWND tabs = WindowOf(*control);
      TCHITTESTINFO hit{};
      hit.pt = message.pt;
      ScreenToClient(tabs, &hit.pt);
      const auto index = static_cast<int>(SendMessageW(tabs, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
      const auto& pages = control->Children();
      if (index < 0 || index >= static_cast<int>(pages.size())) return true;
      Control* page = pages[static_cast<std::size_t>(index)];
      // A tab changes the page on the press; the tab of the page shown takes the focus.
      if (page == &form_.ActivePage(*control)) {
        RunModel([this, control] { form_.UserPressDown(*control); });
      } else {
        RunModel([this, page] { form_.UserClickTab(*page); });
      }
      return true;
    }
    case Kind::Edit:
      RunModel([this, control] { form_.UserPressDown(*control); }, control);
      // The edit places its caret when the focus went into it.
      return form_.Focused() != control;
    default:
      RunModel([this, control] { form_.UserPressDown(*control); });
      // The release decides the click, wherever the pointer is by then.
      if (form_.Armed() != nullptr) SetCapture(window_);
      return true;
  }
}

bool FormWindow::RouteRelease(const MSG& message) {
  if (form_.Armed() != nullptr && !inModelCall_) {
    Control* over = ControlUnder(message.pt);
    RunModel([this, over] { form_.UserRelease(over, GetActiveWindow() == window_); });
  }
  if (GetCapture() == window_) ReleaseCapture();
  // The edit ends a selection by the mouse; nothing else takes the button's release.
  return !InFocusedEdit(message.hwnd);
}

Control* FormWindow::ControlUnder(POINT screen) const {
  const HWND window = WindowFromPoint(screen);
  return window == window_ || IsChild(window_, window) ? ControlAt(window) : nullptr;
}

bool FormWindow::RouteKey(const MSG& message) {
  if (inModelCall_) return true;
  const bool down = message.message == WM_KEYDOWN;
  const bool ctrl = GetKeyState(VK_CONTROL) < 0;
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  const bool alt = GetKeyState(VK_MENU) < 0;
  const bool repeated = down && (message.lParam & (1 << 30)) != 0;
  const bool inEdit = IsEdit(form_.Focused());

  std::optional<Key> key;
  switch (message.wParam) {
    case VK_TAB:
      if (!alt) key = ctrl ? (shift ? Key::CtrlShiftTab : Key::CtrlTab) : (shift ? Key::ShiftTab : Key::Tab);
      break;
    case VK_RETURN:
      if (!ctrl && !alt) key = Key::Enter;
      break;
    case VK_ESCAPE:
      key = Key::Escape;
      break;
    case VK_SPACE:
      if (!ctrl && !alt && !inEdit) key = Key::Space;  // in an edit a space is typed
      break;
    case VK_LEFT:
      if (!inEdit) key = Key::Left;  // in an edit the arrows move the caret
      break;
    case VK_RIGHT:
      if (!inEdit) key = Key::Right;
      break;
    case VK_UP:
      if (!inEdit) key = Key::Up;
      break;
    case VK_DOWN:
      if (!inEdit) key = Key::Down;
      break;
    default:
      break;
  }
  if (key) {
    if (down) {
      RunModel([this, &key, repeated] { form_.UserKeyDown(*key, repeated); });
    } else {
      RunModel([this, &key] { form_.UserKeyUp(*key); });
    }
    return true;
  }
  // Typing and cursor keys are the focused edit's own; elsewhere keys do nothing.
  return !InFocusedEdit(message.hwnd);
}

bool FormWindow::InFocusedEdit(HWND window) const {
  const Control* focused = form_.Focused();
  return IsEdit(focused) && window == WindowOf(*focused);
}

LRESULT FormWindow::HandleFormMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(wParam) == EN_CHANGE) EditChanged(reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_DRAWITEM:
      PaintColorPanel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        // The keyboard went to another window: a key held down comes up without a click.
        form_.UserDeactivate();
        break;
      }
      if (!activated_ && !inModelCall_) {
        activated_ = true;
        RunModel([this] { form_.UserActivate(); });
      } else {
        ShowFocus();  // coming back from a box, a dialog or another program
      }
      return 0;
    case WM_CAPTURECHANGED:
      // The system took the mouse away while a button was held: it comes up without a click, as a
      // native button does.
      if (reinterpret_cast<HWND>(lParam) != window_ && form_.Armed() != nullptr && !inModelCall_)
        RunModel([this] { form_.UserRelease(nullptr); });
      return 0;
    case WM_SETFOCUS:
      ShowFocus();
      return 0;
    case WM_CLOSE:
      // The model decides; the window itself never closes on a request.
      if (!inModelCall_) RunModel([this] { form_.UserCloseRequest(); });
      return 0;
    case WM_DPICHANGED: {
      dpi_ = HIWORD(wParam);
      Layout();
      const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                   suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace win32
