#include "win32/ApplicationWindow.h"

#include "platform/win32/AnsiText.h"
#include "win32/ScreenCentre.h"

namespace win32 {
namespace {

constexpr wchar_t kApplicationClass[] = L"ZokSetupApplication";

// No frame of its own: the window is never seen, only its button. The window menu is the one the
// taskbar button offers.
constexpr DWORD kApplicationStyle = WS_POPUP | WS_SYSMENU;
// A button on the taskbar although the window has no caption.
constexpr DWORD kApplicationExStyle = WS_EX_APPWINDOW;

}  // namespace

void ApplicationWindow::RegisterWindowClass() {
  static const bool registered = [] {
    WNDCLASSEXW application{};
    application.cbSize = sizeof(application);
    application.lpfnWndProc = &ApplicationWindow::Proc;
    application.hInstance = GetModuleHandleW(nullptr);
    application.lpszClassName = kApplicationClass;
    return RegisterClassExW(&application) != 0;
  }();
  (void)registered;
}

ApplicationWindow::ApplicationWindow(const std::string& title, const WindowIcons& icons) {
  RegisterWindowClass();
  window_ =
      CreateWindowExW(kApplicationExStyle, kApplicationClass, platform::WideFromAnsi(title).c_str(),
                      kApplicationStyle, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // The button's menu offers only what the form allows that makes sense for it: closing.
  if (HMENU menu = GetSystemMenu(window_, FALSE)) {
    for (UINT command : std::initializer_list<UINT>{SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE})
      DeleteMenu(menu, command, MF_BYCOMMAND);
  }
  SetWindowIcons(window_, icons);
}

ApplicationWindow::~ApplicationWindow() {
  if (window_ != nullptr) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

void ApplicationWindow::Represent(HWND form) {
  form_ = form;
}

void ApplicationWindow::Show() {
  // At the centre of the screen, where the form covers it, in case a system draws a zero size as a dot.
  CentreOnScreen(window_, {0, 0});
  ShowWindow(window_, SW_SHOWNA);
}

LRESULT CALLBACK ApplicationWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<ApplicationWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return self->Handle(message, wParam, lParam);
}

LRESULT ApplicationWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE:
      // The button was chosen: the form comes forward, or the box or dialog open over it.
      if (LOWORD(wParam) != WA_INACTIVE && form_ != nullptr && IsWindowVisible(form_)) {
        SetForegroundWindow(GetLastActivePopup(form_));
        return 0;
      }
      break;
    case WM_SYSCOMMAND:
      // Minimised, the window would hide the form it owns; it has no size or place to change either.
      // Only the close command goes on, as WM_CLOSE.
      if ((wParam & 0xFFF0) != SC_CLOSE) return 0;
      break;
    case WM_CLOSE:
      // The form's close command, which the form refuses or obeys itself. Before the form is made,
      // while the start-up boxes are shown, the program ends only through them.
      if (form_ != nullptr) SendMessageW(form_, WM_CLOSE, 0, 0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace win32
