// Mirroring the model: every notification of the form shown in the controls.

#include <windows.h>
// The common controls' messages, which need the Windows types first.
#include <commctrl.h>

#include <algorithm>

#include "platform/win32/AnsiText.h"
#include "win32/ControlState.h"
#include "win32/FormWindow.h"
#include "win32/WindowText.h"

namespace win32 {
namespace {

using toolkit::Change;
using toolkit::Control;
using toolkit::Kind;

// Buttons, check boxes and group boxes would turn an ampersand into an underlined access key.
std::wstring Caption(const std::string& text) {
  std::wstring caption;
  for (wchar_t c : platform::WideFromAnsi(text)) {
    caption += c;
    if (c == L'&') caption += L'&';
  }
  return caption;
}

}  // namespace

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

}  // namespace win32
