// Building the window: its window classes, a standard control for every control of the model, the
// model's state shown through the binding, and the window procedures.

#include "win32/FormView.h"

#include <algorithm>

#include "platform/win32/AnsiText.h"
#include "win32/DpiScaling.h"
#include "win32/NativeControls.h"
#include "win32/NativeKinds.h"
#include "win32/ScreenCentre.h"

namespace win32 {
namespace {

using toolkit::Control;
using toolkit::Kind;

constexpr wchar_t kFormClass[] = L"ZokSetupForm";

// A fixed dialog frame with the window menu and its close box, and no minimise or maximise box.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_DLGMODALFRAME;

}  // namespace

FormView::FormView(toolkit::Form& form, HWND owner, AccessibilityAnnotations& annotations)
    : form_(form), annotations_(annotations), binding_(form, *this) {
  RegisterClasses();

  const toolkit::FormSpec& description = form.Description();
  window_ = CreateWindowExW(kFormExStyle, kFormClass, platform::WideFromAnsi(description.caption).c_str(),
                            kFormStyle, 0, 0, description.clientWidth, description.clientHeight, owner,
                            nullptr, GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // The system menu offers only what the frame allows: moving and closing.
  if (HMENU menu = GetSystemMenu(window_, FALSE)) {
    for (UINT command : std::initializer_list<UINT>{SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE})
      DeleteMenu(menu, command, MF_BYCOMMAND);
  }
  dpi_ = DpiOfWindow(window_);
  fonts_.SetDpi(dpi_);
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Font(description.font)), FALSE);

  BuildControlsOf(nullptr);
  binding_.ShowEverything();
  // The focus is always marked, however it moved: there is no dialog manager to show it on a key.
  SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

FormView::~FormView() {
  for (const auto& [window, control] : controls_) {
    if (NativeKindOf(control->GetKind()).namedBy == NamedBy::Annotation ||
        control->GetKind() == Kind::ColorPanel)
      annotations_.Clear(window);
  }
  if (window_ != nullptr) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
  for (const auto& [control, icon] : icons_) DestroyIcon(icon);
}

void FormView::RegisterClasses() {
  static const bool registered = [] {
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
    WNDCLASSEXW form{};
    form.cbSize = sizeof(form);
    form.lpfnWndProc = &FormView::FormProc;
    form.hInstance = GetModuleHandleW(nullptr);
    form.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    form.lpszClassName = kFormClass;
    WNDCLASSEXW container = form;
    container.lpfnWndProc = &FormView::ContainerProc;
    container.lpszClassName = kContainerClass;
    return RegisterClassExW(&form) != 0 && RegisterClassExW(&container) != 0;
  }();
  (void)registered;
}

void FormView::ShowCentred() {
  const toolkit::FormSpec& description = form_.Description();
  CentreOnScreen(window_, WindowSizeForClient(
                              {Scaled(description.clientWidth, dpi_), Scaled(description.clientHeight, dpi_)},
                              kFormStyle, kFormExStyle, dpi_));
  ShowWindow(window_, SW_SHOW);
  SetForegroundWindow(window_);
}

HWND FormView::WindowOf(const Control& control) {
  binding_.BuildPagesHolding(control);
  const auto found = windows_.find(&control);
  return found != windows_.end() ? found->second : nullptr;
}

Control* FormView::ControlAt(HWND window) const {
  for (HWND w = window; w != nullptr && w != window_; w = GetParent(w)) {
    const auto found = controls_.find(w);
    if (found != controls_.end()) return found->second;
  }
  return nullptr;
}

HWND FormView::ContainerWindowOf(const Control& control) {
  for (const Control* c = control.Parent(); c != nullptr; c = c->Parent()) {
    if (IsContainer(c->GetKind())) return WindowOf(*c);
  }
  return window_;
}

void FormView::BuildPage(const Control& page) {
  BuildControlsOf(&page);
}

void FormView::BuildControlsOf(const Control* page) {
  std::vector<const Control*> built;
  int id = 0;
  for (const auto& control : form_.Controls()) {
    ++id;  // the same for a control whenever its page is built
    if (toolkit::FormBinding::PageOf(*control) != page) continue;
    CreateControl(*control, id);
    built.push_back(control.get());
  }
  StackForScreenReaders(built);
  for (const Control* control : built) ScaleControl(*control);
}

void FormView::CreateControl(Control& control, int id) {
  const NativeKind& native = NativeKindOf(control.GetKind());
  const bool isPage = control.GetKind() == Kind::TabSheet;
  // Made with its caption, so that it is measured and placed once; a page's caption is its tab's.
  const std::wstring caption = toolkit::FormBinding::ShowsText(control.GetKind())
                                   ? platform::WideFromAnsi(toolkit::FormBinding::ShownText(control))
                                   : std::wstring();
  // The active page is shown with the notebook.
  const HWND window =
      CreateWindowExW(native.exStyle, native.className, isPage ? L"" : caption.c_str(),
                      native.style | (isPage ? 0 : WS_VISIBLE), 0, 0, 0, 0, ContainerWindowOf(control),
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);

  switch (control.GetKind()) {
    case Kind::TabSheet:
      tabs::Append(WindowOf(*control.Parent()), caption);
      break;
    case Kind::Edit:
      edit::SetTypingLimit(window, std::max(control.Description().maxLength, 0));
      break;
    default:
      break;
  }
  windows_[&control] = window;
  controls_[window] = &control;
  NameForScreenReaders(control);
}

FormView* FormView::Of(HWND window) {
  return reinterpret_cast<FormView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK FormView::FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (FormView* self = Of(window)) return self->HandleFormMessage(message, wParam, lParam);
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK FormView::ContainerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
      // The form handles what its controls report, whichever container holds them.
      if (const HWND form = GetAncestor(window, GA_ROOT); form != nullptr && form != window)
        return SendMessageW(form, message, wParam, lParam);
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace win32
