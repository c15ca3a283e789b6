// Building the window: a standard control for every control of the model, laid out for the
// monitor's resolution, the model's state shown through the binding, and the window procedures.

#include "win32/FormView.h"

#include <algorithm>

#include "platform/win32/AnsiText.h"
#include "toolkit/FormRows.h"
#include "win32/DpiScaling.h"
#include "win32/NativeControls.h"
#include "win32/Pictures.h"

namespace win32 {
namespace {

using toolkit::Control;
using toolkit::Kind;

constexpr wchar_t kFormClass[] = L"ZokSetupForm";
constexpr wchar_t kContainerClass[] = L"ZokSetupContainer";

// A fixed dialog frame with the window menu and its close box, and no minimise or maximise box.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_DLGMODALFRAME;

const std::vector<Control*> kNoControls;

// Between a bitmap button's glyph and its caption, at 96 dpi.
constexpr int kGlyphSpacing = 4;

// Panels and tab sheets are windows of their own that hold their children; a group box and the
// notebook are drawn by standard controls beneath their children, which lie in the same container.
bool IsContainer(Kind kind) {
  return kind == Kind::Panel || kind == Kind::TabSheet;
}

struct NativeKind {
  const wchar_t* className;
  DWORD style;
  DWORD exStyle = 0;
};

NativeKind NativeKindOf(Kind kind) {
  constexpr DWORD child = WS_CHILD | WS_CLIPSIBLINGS;
  switch (kind) {
    case Kind::Panel:
    case Kind::TabSheet:
      // Not clipping its children: a group box paints only its frame and caption, and the
      // container's background must show through it.
      return {kContainerClass, child};
    case Kind::Notebook:
      return {WC_TABCONTROLW, child | WS_TABSTOP};
    case Kind::GroupBox:
      return {L"BUTTON", child | BS_GROUPBOX};
    case Kind::Label:
      return {L"STATIC", child | SS_LEFTNOWORDWRAP | SS_NOPREFIX};
    case Kind::Edit:
      return {L"EDIT", child | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case Kind::CheckBox:
      return {L"BUTTON", child | WS_TABSTOP | BS_CHECKBOX};
    case Kind::RadioButton:
      return {L"BUTTON", child | WS_TABSTOP | BS_RADIOBUTTON};
    case Kind::BitButton:
      return {L"BUTTON", child | WS_TABSTOP | BS_PUSHBUTTON};
    case Kind::ColorPanel:
      // Owner-drawn in its colour; it takes clicks, which a plain static lets through.
      return {L"STATIC", child | SS_OWNERDRAW | SS_NOTIFY};
    case Kind::Picture:
      return {L"STATIC", child | SS_ICON | SS_REALSIZECONTROL};
  }
  return {L"STATIC", child};
}

// Where a control's container window begins, in the form's 96-dpi layout: group boxes and the
// notebook hold no window of their own.
POINT ContainerOrigin(const Control& control) {
  POINT origin{0, 0};
  for (const Control* c = control.Parent(); c != nullptr && !IsContainer(c->GetKind()); c = c->Parent()) {
    origin.x += c->Description().bounds.left;
    origin.y += c->Description().bounds.top;
  }
  return origin;
}

// The nearest control that is not a label to the right of a label on its row, or null.
const Control* NextOnRow(const Control& label) {
  const Control* next = nullptr;
  const int left = label.Description().bounds.left;
  for (const Control* sibling : label.Parent() != nullptr ? label.Parent()->Children() : kNoControls) {
    const int otherLeft = sibling->Description().bounds.left;
    if (sibling->GetKind() != Kind::Label && otherLeft > left && toolkit::OnRowOf(label, *sibling) &&
        (next == nullptr || otherLeft < next->Description().bounds.left))
      next = sibling;
  }
  return next;
}

// The width of a caption in a window's font, and the font's height.
SIZE CaptionSize(HWND window, const std::wstring& text) {
  const HDC dc = GetDC(window);
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return {extent.cx, metrics.tmHeight};
}

}  // namespace

FormView::FormView(toolkit::Form& form, HWND owner) : form_(form), binding_(form, *this) {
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

void FormView::SetIcons(HICON large, HICON small) {
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

void FormView::ShowCentred() {
  const toolkit::FormSpec& description = form_.Description();
  const SIZE outer =
      WindowSizeForClient({Scaled(description.clientWidth, dpi_), Scaled(description.clientHeight, dpi_)},
                          kFormStyle, kFormExStyle, dpi_);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& area = monitor.rcMonitor;  // the whole screen, a taskbar included
  SetWindowPos(window_, nullptr, area.left + (area.right - area.left - outer.cx) / 2,
               area.top + (area.bottom - area.top - outer.cy) / 2, outer.cx, outer.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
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
  ArrangeZOrder(built);
  for (const Control* control : built) LayOut(*control);
}

void FormView::CreateControl(Control& control, int id) {
  const NativeKind native = NativeKindOf(control.GetKind());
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
}

void FormView::ArrangeZOrder(const std::vector<const Control*>& controls) {
  constexpr UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  for (const Control* control : controls) {
    if (control->GetKind() == Kind::Notebook || control->GetKind() == Kind::GroupBox)
      SetWindowPos(WindowOf(*control), HWND_BOTTOM, 0, 0, 0, 0, keep);
  }
  for (const Control* control : controls) {
    // Screen readers name an edit by the static text that comes just before it in the z-order.
    if (control->GetKind() != Kind::Edit) continue;
    if (const Control* label = toolkit::RowLabel(*control))
      SetWindowPos(WindowOf(*control), WindowOf(*label), 0, 0, 0, 0, keep);
  }
}

void FormView::Layout() {
  fonts_.SetDpi(dpi_);
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Font(form_.Description().font)), FALSE);
  for (const auto& control : form_.Controls()) {
    // A page not built yet is laid out when it is.
    if (windows_.count(control.get()) != 0) LayOut(*control);
  }
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void FormView::LayOut(const Control& control) {
  const toolkit::FontSpec& formFont = form_.Description().font;
  const toolkit::FontSpec& font =
      control.Description().font.family.empty() ? formFont : control.Description().font;
  SendMessageW(WindowOf(control), WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Font(font)), FALSE);
  ShowPictures(control);
  PlaceControl(control);
}

void FormView::PlaceControl(const Control& control) {
  const RECT place = control.GetKind() == Kind::TabSheet ? PageArea(control) : ControlArea(control);
  SetWindowPos(WindowOf(control), nullptr, place.left, place.top, place.right - place.left,
               place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT FormView::PageArea(const Control& page) {
  // The page has its own size, whatever height the system gives the tab row: it sits at the
  // display area's left and bottom edges.
  const HWND notebook = WindowOf(*page.Parent());
  RECT outer;
  GetWindowRect(notebook, &outer);
  MapWindowPoints(nullptr, GetParent(notebook), reinterpret_cast<POINT*>(&outer), 2);
  const RECT display = tabs::DisplayArea(notebook, outer.right - outer.left, outer.bottom - outer.top);
  const toolkit::Bounds& size = page.Description().bounds;
  const int left = outer.left + display.left;
  const int bottom = outer.top + display.bottom;
  return {left, bottom - Scaled(size.height, dpi_), left + Scaled(size.width, dpi_), bottom};
}

RECT FormView::ControlArea(const Control& control) {
  const POINT origin = ContainerOrigin(control);
  const toolkit::Bounds& bounds = control.Description().bounds;
  RECT area{Scaled(origin.x + bounds.left, dpi_), Scaled(origin.y + bounds.top, dpi_),
            Scaled(origin.x + bounds.left + bounds.width, dpi_),
            Scaled(origin.y + bounds.top + bounds.height, dpi_)};
  if (control.GetKind() == Kind::Label) {
    // Sized to its caption, but a label is drawn beneath the controls to its right, as if painted
    // on its container: a caption too long for its row ends where the next control begins, and
    // leaves that control's frame whole.
    const SIZE caption = CaptionSize(WindowOf(control), platform::WideFromAnsi(control.Text()));
    area.right = area.left + caption.cx;
    area.bottom = area.top + caption.cy;
    if (const Control* next = NextOnRow(control))
      area.right = std::min<LONG>(area.right, Scaled(origin.x + next->Description().bounds.left, dpi_));
  } else if (control.GetKind() == Kind::Picture) {
    // Sized to its picture.
    const PixelImage picture = Picture(control.Description().picture);
    if (!picture.Empty()) {
      area.right = area.left + Scaled(picture.width, dpi_);
      area.bottom = area.top + Scaled(picture.height, dpi_);
    }
  }
  return area;
}

void FormView::ShowPictures(const Control& control) {
  const toolkit::ControlSpec& description = control.Description();
  HICON icon = nullptr;
  if (control.GetKind() == Kind::Picture) {
    const PixelImage picture = Picture(description.picture);
    icon = CreateIconOf(picture, Scaled(picture.width, dpi_), Scaled(picture.height, dpi_));
    if (icon != nullptr) picture::SetIcon(WindowOf(control), icon);
  } else if (control.GetKind() == Kind::BitButton) {
    // The button draws its caption right after the glyph, so the glyph brings the space between them.
    const bool enabled = control.EnabledWithItsParents();
    glyphsEnabled_[&control] = enabled;
    const PixelImage glyph = ButtonGlyph(description.picture, enabled);
    const PixelImage spaced = WithEmptyColumns(
        Resized(glyph, Scaled(glyph.width, dpi_), Scaled(glyph.height, dpi_)), Scaled(kGlyphSpacing, dpi_));
    icon = CreateIconOf(spaced, spaced.width, spaced.height);
    if (icon != nullptr) button::SetGlyph(WindowOf(control), icon);
  }
  if (icon == nullptr) return;
  HICON& shown = icons_[&control];
  if (shown != nullptr) DestroyIcon(shown);
  shown = icon;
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
