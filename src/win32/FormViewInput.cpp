// Turning messages into the binding's calls: the one place where the user's keys, presses and
// editing reach the model.

#include <optional>

#include "platform/win32/AnsiText.h"
#include "win32/FormView.h"
#include "win32/NativeControls.h"
#include "win32/WindowText.h"

namespace win32 {
namespace {

using toolkit::Control;
using toolkit::KeyCode;
using toolkit::Kind;

KeyCode CodeOf(WPARAM key) {
  switch (key) {
    case VK_TAB:
      return KeyCode::Tab;
    case VK_RETURN:
      return KeyCode::Enter;
    case VK_ESCAPE:
      return KeyCode::Escape;
    case VK_SPACE:
      return KeyCode::Space;
    case VK_LEFT:
      return KeyCode::Left;
    case VK_RIGHT:
      return KeyCode::Right;
    case VK_UP:
      return KeyCode::Up;
    case VK_DOWN:
      return KeyCode::Down;
    default:
      return KeyCode::Other;
  }
}

bool Held(int key) {
  return GetKeyState(key) < 0;
}

toolkit::KeyStroke StrokeOf(const MSG& message) {
  const bool down = message.message == WM_KEYDOWN;
  return {.code = CodeOf(message.wParam),
          .down = down,
          .shift = Held(VK_SHIFT),
          .ctrl = Held(VK_CONTROL),
          .alt = Held(VK_MENU),
          .system = Held(VK_LWIN) || Held(VK_RWIN),
          // The previous key state: down already, so the keyboard repeats it.
          .autoRepeat = down && (message.lParam & (1 << 30)) != 0};
}

}  // namespace

void FormView::EditChanged(HWND edit) {
  if (settingText_) return;
  Control* control = ControlAt(edit);
  if (control == nullptr || control->GetKind() != Kind::Edit) return;
  // A character the code page cannot hold leaves the text unconvertible: it stays as typed, and the
  // model keeps a text that leaving the edit refuses.
  binding_.Edited(*control, platform::AnsiFromWide(WindowText(edit)));
}

bool FormView::PreTranslate(const MSG& message) {
  if (message.hwnd != window_ && !IsChild(window_, message.hwnd)) return false;  // boxes and dialogs
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
      return RouteKey(message);
    case WM_CHAR:
    case WM_DEADCHAR:
      return !binding_.FollowsMouse(ControlAt(message.hwnd));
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
      return !binding_.FollowsMouse(ControlAt(message.hwnd));
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      return true;  // the wheel would change the page over the tabs
    default:
      return false;
  }
}

bool FormView::RoutePress(const MSG& message) {
  Control* control = ControlAt(message.hwnd);
  if (control == nullptr) return true;
  if (control->GetKind() == Kind::Notebook) {
    const int index = tabs::TabAt(WindowOf(*control), message.pt);
    const auto& pages = control->Children();
    if (index >= 0 && index < static_cast<int>(pages.size()))
      binding_.PressTab(*control, *pages[static_cast<std::size_t>(index)]);
    return true;
  }
  const bool nativeSeesIt = binding_.Press(*control);
  // The release decides the click, wherever the pointer is by then.
  if (form_.Armed() != nullptr) SetCapture(window_);
  return !nativeSeesIt;
}

bool FormView::RouteRelease(const MSG& message) {
  binding_.Release(ControlUnder(message.pt), GetActiveWindow() == window_);
  if (GetCapture() == window_) ReleaseCapture();
  // The edit ends a selection by the mouse; nothing else takes the button's release.
  return !binding_.FollowsMouse(ControlAt(message.hwnd));
}

Control* FormView::ControlUnder(POINT screen) const {
  const HWND window = WindowFromPoint(screen);
  return window == window_ || IsChild(window_, window) ? ControlAt(window) : nullptr;
}

bool FormView::RouteKey(const MSG& message) {
  return !binding_.Stroke(StrokeOf(message), ControlAt(message.hwnd));
}

LRESULT FormView::HandleFormMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(wParam) == EN_CHANGE) EditChanged(reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_DRAWITEM:
      PaintColorPanel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        binding_.Deactivate();
        break;
      }
      binding_.Activate();
      // Coming back from a box, a dialog or another program: no dialog manager puts the focus back.
      ShowFocus(form_.Focused());
      return 0;
    case WM_CAPTURECHANGED:
      // The system took the mouse away while a button was held: it comes up without a click, as a
      // native button does.
      if (reinterpret_cast<HWND>(lParam) != window_) binding_.Release(nullptr, false);
      return 0;
    case WM_SETFOCUS:
      ShowFocus(form_.Focused());
      return 0;
    case WM_CLOSE:
      binding_.CloseRequest();
      return 0;
    case WM_DPICHANGED: {
      ScaleToDpi(HIWORD(wParam));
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
