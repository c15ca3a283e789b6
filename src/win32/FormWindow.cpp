#include "win32/FormWindow.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>

#include "platform/win32/AnsiText.h"
#include "win32/DpiScaling.h"
#include "win32/Pictures.h"

namespace win32 {
namespace {

using toolkit::Change;
using toolkit::Control;
using toolkit::Key;
using toolkit::Kind;

constexpr wchar_t kFormClass[] = L"ZokSetupForm";
constexpr wchar_t kContainerClass[] = L"ZokSetupContainer";

// A fixed dialog frame with the window menu and its close box, and no minimise or maximise box.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_DLGMODALFRAME;

// Between a bitmap button's glyph and its caption, at 96 dpi.
constexpr int kGlyphSpacing = 4;

bool IsEdit(const Control* control) {
  return control != nullptr && control->GetKind() == Kind::Edit;
}

// Panels and tab sheets are windows of their own that hold their children; a group box and the
// notebook are drawn by standard controls beneath their children, which lie in the same container.
bool IsContainer(Kind kind) {
  return kind == Kind::Panel || kind == Kind::TabSheet;
}

bool EnabledWithItsParents(const Control& control) {
  for (const Control* c = &control; c != nullptr; c = c->Parent()) {
    if (!c->Enabled()) return false;
  }
  return true;
}

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(std::max(GetWindowTextLengthW(window), 0)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      std::max(GetWindowTextW(window, text.data(), static_cast<int>(text.size())), 0)));
  return text;
}

// Buttons, check boxes and group boxes would turn an ampersand into an underlined access key.
std::wstring Caption(const std::string& text) {
  std::wstring caption;
  for (wchar_t c : platform::WideFromAnsi(text)) {
    caption += c;
    if (c == L'&') caption += L'&';
  }
  return caption;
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

// The label on the row of an edit, to the left of it: screen readers name an edit by the static text
// that comes just before it in the z-order.
const Control* RowLabel(const Control& edit) {
  if (edit.Parent() == nullptr) return nullptr;
  const toolkit::Bounds& row = edit.Description().bounds;
  const Control* nearest = nullptr;
  for (const Control* sibling : edit.Parent()->Children()) {
    const toolkit::Bounds& at = sibling->Description().bounds;
    if (sibling->GetKind() != Kind::Label || at.top < row.top || at.top >= row.top + row.height ||
        at.left >= row.left)
      continue;
    if (nearest == nullptr || at.left > nearest->Description().bounds.left) nearest = sibling;
  }
  return nearest;
}

}  // namespace

FormWindow::FormWindow(toolkit::Form& form) : form_(form) {
  RegisterClasses();

  const toolkit::FormSpec& description = form.Description();
  window_ = CreateWindowExW(kFormExStyle, kFormClass, platform::WideFromAnsi(description.caption).c_str(),
                            kFormStyle, 0, 0, description.clientWidth, description.clientHeight, nullptr,
                            nullptr, GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // The system menu offers only what the frame allows: moving and closing.
  if (HMENU menu = GetSystemMenu(window_, FALSE)) {
    for (UINT command : {SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE})
      DeleteMenu(menu, command, MF_BYCOMMAND);
  }
  dpi_ = DpiOfWindow(window_);

  int id = 1;
  for (const auto& control : form.Controls()) CreateControl(*control, id++);
  ArrangeZOrder();
  Layout();
  for (const auto& control : form.Controls()) {
    ShowText(*control);
    ShowEnabled(*control);
    ShowChecked(*control);
    ShowActivePage(*control);
  }
  // The focus is always marked, however it moved: there is no dialog manager to show it on a key.
  SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);

  form.Subscribe([this](const Control& control, Change change) { Mirror(control, change); });
}

FormWindow::~FormWindow() {
  if (window_ != nullptr) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
  for (const auto& [control, icon] : icons_) DestroyIcon(icon);
}

void FormWindow::RegisterClasses() {
  static const bool registered = [] {
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
    WNDCLASSEXW form{};
    form.cbSize = sizeof(form);
    form.lpfnWndProc = &FormWindow::FormProc;
    form.hInstance = GetModuleHandleW(nullptr);
    form.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    form.lpszClassName = kFormClass;
    WNDCLASSEXW container = form;
    container.lpfnWndProc = &FormWindow::ContainerProc;
    container.lpszClassName = kContainerClass;
    return RegisterClassExW(&form) != 0 && RegisterClassExW(&container) != 0;
  }();
  (void)registered;
}

void FormWindow::SetIcons(HICON large, HICON small) {
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

void FormWindow::ShowCentred() {
  const toolkit::FormSpec& description = form_.Description();
  const SIZE outer =
      WindowSizeForClient({Scaled(description.clientWidth, dpi_), Scaled(description.clientHeight, dpi_)},
                          kFormStyle, kFormExStyle, dpi_);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& area = monitor.rcWork;
  SetWindowPos(window_, nullptr, area.left + (area.right - area.left - outer.cx) / 2,
               area.top + (area.bottom - area.top - outer.cy) / 2, outer.cx, outer.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(window_, SW_SHOW);
  SetForegroundWindow(window_);
}

HWND FormWindow::WindowOf(const Control& control) const {
  const auto found = windows_.find(&control);
  return found != windows_.end() ? found->second : nullptr;
}

Control* FormWindow::ControlAt(HWND window) const {
  for (HWND w = window; w != nullptr && w != window_; w = GetParent(w)) {
    const auto found = controls_.find(w);
    if (found != controls_.end()) return found->second;
  }
  return nullptr;
}

// --- building ---

HWND FormWindow::ContainerWindowOf(const Control& control) const {
  for (const Control* c = control.Parent(); c != nullptr; c = c->Parent()) {
    if (IsContainer(c->GetKind())) return WindowOf(*c);
  }
  return window_;
}

void FormWindow::CreateControl(Control& control, int id) {
  const NativeKind native = NativeKindOf(control.GetKind());
  const bool shown = control.GetKind() != Kind::TabSheet;  // the active page is shown with the notebook
  const HWND window =
      CreateWindowExW(native.exStyle, native.className, L"", native.style | (shown ? WS_VISIBLE : 0), 0, 0, 0,
                      0, ContainerWindowOf(control), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                      GetModuleHandleW(nullptr), nullptr);

  switch (control.GetKind()) {
    case Kind::TabSheet: {
      const HWND tabs = WindowOf(*control.Parent());
      TCITEMW item{};
      item.mask = TCIF_TEXT;
      std::wstring text;
      item.pszText = text.data();
      SendMessageW(tabs, TCM_INSERTITEMW, static_cast<WPARAM>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0)),
                   reinterpret_cast<LPARAM>(&item));
      break;
    }
    case Kind::Edit:
      // Limits what the user types or pastes, never text set by the program.
      SendMessageW(window, EM_SETLIMITTEXT, static_cast<WPARAM>(std::max(control.Description().maxLength, 0)),
                   0);
      break;
    default:
      break;
  }
  windows_[&control] = window;
  controls_[window] = &control;
}

void FormWindow::ArrangeZOrder() {
  constexpr UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  for (const auto& control : form_.Controls()) {
    if (control->GetKind() == Kind::Notebook || control->GetKind() == Kind::GroupBox)
      SetWindowPos(WindowOf(*control), HWND_BOTTOM, 0, 0, 0, 0, keep);
  }
  for (const auto& control : form_.Controls()) {
    if (!IsEdit(control.get())) continue;
    if (const Control* label = RowLabel(*control))
      SetWindowPos(WindowOf(*control), WindowOf(*label), 0, 0, 0, 0, keep);
  }
}

void FormWindow::Layout() {
  fonts_.SetDpi(dpi_);
  const toolkit::FontSpec& formFont = form_.Description().font;
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Font(formFont)), FALSE);
  for (const auto& control : form_.Controls()) {
    const toolkit::FontSpec& font =
        control->Description().font.family.empty() ? formFont : control->Description().font;
    SendMessageW(WindowOf(*control), WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Font(font)), FALSE);
    ShowPictures(*control);
    PlaceControl(*control);
  }
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void FormWindow::PlaceControl(const Control& control) {
  const HWND window = WindowOf(control);
  constexpr UINT place = SWP_NOZORDER | SWP_NOACTIVATE;
  if (control.GetKind() == Kind::TabSheet) {
    // The page fills the tab control's display area.
    const HWND tabs = WindowOf(*control.Parent());
    RECT outer;
    GetWindowRect(tabs, &outer);
    MapWindowPoints(nullptr, GetParent(tabs), reinterpret_cast<POINT*>(&outer), 2);
    RECT display{0, 0, outer.right - outer.left, outer.bottom - outer.top};
    SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    SetWindowPos(window, nullptr, outer.left + display.left, outer.top + display.top,
                 display.right - display.left, display.bottom - display.top, place);
    return;
  }

  // Where the control's container window begins, in the form's 96-dpi layout.
  int originX = 0;
  int originY = 0;
  for (const Control* c = control.Parent(); c != nullptr && !IsContainer(c->GetKind()); c = c->Parent()) {
    originX += c->Description().bounds.left;
    originY += c->Description().bounds.top;
  }
  const toolkit::Bounds& bounds = control.Description().bounds;
  const int left = Scaled(originX + bounds.left, dpi_);
  const int top = Scaled(originY + bounds.top, dpi_);
  int width = Scaled(originX + bounds.left + bounds.width, dpi_) - left;
  int height = Scaled(originY + bounds.top + bounds.height, dpi_) - top;

  if (control.GetKind() == Kind::Label) {
    // Sized to its caption.
    const HDC dc = GetDC(window);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
    const std::wstring text = platform::WideFromAnsi(control.Text());
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    width = extent.cx;
    height = metrics.tmHeight;
    // A label is drawn beneath the controls to its right, as if painted on its container: a caption
    // too long for its row ends where the next control begins, and leaves that control's frame whole.
    for (const Control* sibling :
         control.Parent() != nullptr ? control.Parent()->Children() : std::vector<Control*>{}) {
      const toolkit::Bounds& other = sibling->Description().bounds;
      if (sibling == &control || sibling->GetKind() == Kind::Label || other.left <= bounds.left ||
          other.top >= bounds.top + metrics.tmHeight * kDesignDpi / dpi_ ||
          other.top + other.height <= bounds.top)
        continue;
      width = std::min(width, Scaled(originX + other.left, dpi_) - left);
    }
  } else if (control.GetKind() == Kind::Picture) {
    // Sized to its picture.
    const PixelImage picture = Picture(control.Description().picture);
    if (!picture.Empty()) {
      width = Scaled(picture.width, dpi_);
      height = Scaled(picture.height, dpi_);
    }
  }
  SetWindowPos(window, nullptr, left, top, width, height, place);
}

void FormWindow::ShowPictures(const Control& control) {
  const toolkit::ControlSpec& description = control.Description();
  HICON icon = nullptr;
  if (control.GetKind() == Kind::Picture) {
    const PixelImage picture = Picture(description.picture);
    icon = CreateIconOf(picture, Scaled(picture.width, dpi_), Scaled(picture.height, dpi_));
    if (icon != nullptr) SendMessageW(WindowOf(control), STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
  } else if (control.GetKind() == Kind::BitButton) {
    // The button draws its caption right after the glyph, so the glyph brings the space between them.
    const PixelImage glyph = ButtonGlyph(description.picture, EnabledWithItsParents(control));
    const PixelImage spaced = WithEmptyColumns(
        Resized(glyph, Scaled(glyph.width, dpi_), Scaled(glyph.height, dpi_)), Scaled(kGlyphSpacing, dpi_));
    icon = CreateIconOf(spaced, spaced.width, spaced.height);
    if (icon != nullptr)
      SendMessageW(WindowOf(control), BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
  }
  if (icon == nullptr) return;
  HICON& shown = icons_[&control];
  if (shown != nullptr) DestroyIcon(shown);
  shown = icon;
}

// --- mirroring the model ---

void FormWindow::Mirror(const Control& control, Change change) {
  switch (change) {
    case Change::Text:
      ShowText(control);
      break;
    case Change::Enabled:
      ShowEnabled(control);
      break;
    case Change::Checked:
      ShowChecked(control);
      break;
    case Change::Color:
      InvalidateRect(WindowOf(control), nullptr, FALSE);
      break;
    case Change::Armed:
      ShowArmed(control);
      break;
    case Change::ActivePage:
      ShowActivePage(control);
      break;
    case Change::Focus:
      ++focusNotices_;
      ShowFocus();
      break;
  }
}

void FormWindow::ShowText(const Control& control) {
  const HWND window = WindowOf(control);
  switch (control.GetKind()) {
    case Kind::Edit: {
      const std::wstring text = platform::WideFromAnsi(control.Text());
      if (WindowText(window) == text) return;  // the user's own edit coming back: keep caret and selection
      settingText_ = true;
      SetWindowTextW(window, text.c_str());
      settingText_ = false;
      break;
    }
    case Kind::Label:
      SetWindowTextW(window, platform::WideFromAnsi(control.Text()).c_str());
      PlaceControl(control);
      break;
    case Kind::CheckBox:
    case Kind::RadioButton:
    case Kind::BitButton:
    case Kind::GroupBox:
      SetWindowTextW(window, Caption(control.Text()).c_str());
      break;
    case Kind::TabSheet: {
      const Control& notebook = *control.Parent();
      const auto& pages = notebook.Children();
      const auto index = std::find(pages.begin(), pages.end(), &control) - pages.begin();
      std::wstring text = platform::WideFromAnsi(control.Text());
      TCITEMW item{};
      item.mask = TCIF_TEXT;
      item.pszText = text.data();
      SendMessageW(WindowOf(notebook), TCM_SETITEMW, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(&item));
      // The display area depends on the height of the tabs.
      for (const Control* page : pages) PlaceControl(*page);
      break;
    }
    default:
      break;  // panels, the notebook, colour panels and pictures show no caption
  }
}

void FormWindow::ShowEnabled(const Control& control) {
  EnableWindow(WindowOf(control), EnabledWithItsParents(control));
  if (control.GetKind() == Kind::BitButton) ShowPictures(control);
  for (const Control* child : control.Children()) ShowEnabled(*child);
}

void FormWindow::ShowChecked(const Control& control) {
  if (control.GetKind() != Kind::CheckBox && control.GetKind() != Kind::RadioButton) return;
  SendMessageW(WindowOf(control), BM_SETCHECK, control.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
}

void FormWindow::ShowActivePage(const Control& notebook) {
  if (notebook.GetKind() != Kind::Notebook || notebook.Children().empty()) return;
  const Control& active = form_.ActivePage(notebook);
  const auto& pages = notebook.Children();
  const auto index = std::find(pages.begin(), pages.end(), &active) - pages.begin();
  // Setting the selection from code sends no page-change notification.
  SendMessageW(WindowOf(notebook), TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
  ShowWindow(WindowOf(active), SW_SHOWNA);
  for (const Control* page : pages) {
    if (page != &active) ShowWindow(WindowOf(*page), SW_HIDE);
  }
}

void FormWindow::ShowArmed(const Control& control) {
  const bool armed = form_.Armed() == &control;
  if (control.GetKind() == Kind::ColorPanel) {
    InvalidateRect(WindowOf(control), nullptr, FALSE);
  } else {
    SendMessageW(WindowOf(control), BM_SETSTATE, armed ? TRUE : FALSE, 0);  // drawn pushed in
  }
  // The mouse was held for the press; once nothing is armed the window lets it go.
  if (form_.Armed() == nullptr && GetCapture() == window_) ReleaseCapture();
}

void FormWindow::ShowFocus() {
  // While a modal box owns the input, the focus is put back when the window is active again.
  if (!IsWindowEnabled(window_) || GetActiveWindow() != window_) return;
  const Control* focused = form_.Focused();
  const HWND target = focused != nullptr ? WindowOf(*focused) : window_;
  if (GetFocus() != target) SetFocus(target);
}

void FormWindow::PaintColorPanel(const DRAWITEMSTRUCT& item) {
  const Control* panel = ControlAt(item.hwndItem);
  if (panel == nullptr || panel->GetKind() != Kind::ColorPanel) return;
  // Until the program sets a colour the panel has the button face's. The model keeps red in the
  // lowest byte, as a COLORREF does; the top byte is no colour channel.
  const COLORREF colour =
      panel->Color() ? static_cast<COLORREF>(*panel->Color() & 0xFFFFFFu) : GetSysColor(COLOR_BTNFACE);
  const HBRUSH brush = CreateSolidBrush(colour);
  FillRect(item.hDC, &item.rcItem, brush);
  DeleteObject(brush);
  RECT edge = item.rcItem;
  DrawEdge(item.hDC, &edge, form_.Armed() == panel ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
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

// --- input ---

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
    RunModel([this, over] { form_.UserRelease(over); });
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
  return !InFocusedEdit(
      message.hwnd);  // typing and cursor keys are the edit's own; elsewhere keys do nothing
}

bool FormWindow::InFocusedEdit(HWND window) const {
  const Control* focused = form_.Focused();
  return IsEdit(focused) && window == WindowOf(*focused);
}

// --- window procedures ---

FormWindow* FormWindow::Of(HWND window) {
  return reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK FormWindow::FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (FormWindow* self = Of(window)) return self->HandleFormMessage(message, wParam, lParam);
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK FormWindow::ContainerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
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
        // The keyboard and the mouse went to another window: a press in progress is off.
        form_.UserCancelPress();
        break;
      }
      if (!activated_ && !inModelCall_) {
        activated_ = true;
        RunModel([this] { form_.UserActivate(); });
      } else {
        ShowFocus();  // coming back from a box, a dialog or another program
      }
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
