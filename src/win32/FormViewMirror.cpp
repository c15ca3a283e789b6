// Showing the model: each operation puts one piece of the model's state into one control.

#include <algorithm>

#include "platform/win32/AnsiText.h"
#include "rules/ColorText.h"
#include "win32/FormView.h"
#include "win32/NativeControls.h"
#include "win32/WindowText.h"

namespace win32 {
namespace {

using toolkit::Control;
using toolkit::Kind;

int IndexOf(const Control& page) {
  const auto& pages = page.Parent()->Children();
  return static_cast<int>(std::find(pages.begin(), pages.end(), &page) - pages.begin());
}

}  // namespace

void FormView::ShowText(const Control& control, const std::string& shown) {
  const bool isPage = control.GetKind() == Kind::TabSheet;
  // A page's text is its tab's caption.
  const HWND window = isPage ? WindowOf(*control.Parent()) : WindowOf(control);
  const std::wstring text = platform::WideFromAnsi(shown);
  // Every control is made with its caption: the text it already shows is neither set nor laid out
  // again, and an edit keeps its caret and selection when the user's own edit comes back.
  if ((isPage ? tabs::Text(window, IndexOf(control)) : WindowText(window)) == text) return;
  switch (control.GetKind()) {
    case Kind::Edit:
      settingText_ = true;
      SetWindowTextW(window, text.c_str());
      settingText_ = false;
      break;
    case Kind::Label:
      SetWindowTextW(window, text.c_str());
      PlaceControl(control);
      break;
    case Kind::TabSheet:
      tabs::SetText(window, IndexOf(control), text);
      // The display area depends on the height of the tabs.
      for (const Control* page : control.Parent()->Children()) PlaceControl(*page);
      break;
    default:
      SetWindowTextW(window, text.c_str());
      break;
  }
}

void FormView::ShowEnabled(const Control& control, bool enabled) {
  EnableWindow(WindowOf(control), enabled);
  // A bitmap button's glyph is drawn greyed when disabled; it is made again only when that changes.
  if (control.GetKind() == Kind::BitButton && glyphsEnabled_[&control] != enabled) ShowPictures(control);
}

void FormView::ShowChecked(const Control& control, bool checked) {
  button::SetChecked(WindowOf(control), checked);
}

void FormView::ShowColor(const Control& panel) {
  InvalidateRect(WindowOf(panel), nullptr, FALSE);
  ShowColorValue(panel);
}

void FormView::ShowActivePage(const Control& notebook, const Control& page) {
  tabs::Select(WindowOf(notebook), IndexOf(page));
  ShowWindow(WindowOf(page), SW_SHOWNA);
  for (const Control* other : notebook.Children()) {
    if (other != &page) ShowWindow(WindowOf(*other), SW_HIDE);
  }
}

void FormView::ShowArmed(const Control& control, bool armed) {
  if (control.GetKind() == Kind::ColorPanel) {
    InvalidateRect(WindowOf(control), nullptr, FALSE);
  } else {
    button::SetPushed(WindowOf(control), armed);
  }
  // The mouse was held for the press; once nothing is armed the window lets it go.
  if (form_.Armed() == nullptr && GetCapture() == window_) ReleaseCapture();
}

void FormView::ShowFocus(const Control* focused) {
  // While a modal box owns the input, the focus is put back when the window is active again.
  if (!IsWindowEnabled(window_) || GetActiveWindow() != window_) return;
  const HWND target = focused != nullptr ? WindowOf(*focused) : window_;
  if (GetFocus() != target) SetFocus(target);
}

void FormView::SelectAll(const Control& edit) {
  edit::SelectAll(WindowOf(edit));
}

void FormView::PaintColorPanel(const DRAWITEMSTRUCT& item) {
  const Control* panel = ControlAt(item.hwndItem);
  if (panel == nullptr || panel->GetKind() != Kind::ColorPanel) return;
  // Until the program sets a colour the panel has the button face's. The model keeps red in the
  // lowest byte, as a COLORREF does; the top byte is no colour channel.
  const COLORREF colour = panel->Color() ? static_cast<COLORREF>(rules::ColorChannels(*panel->Color()))
                                         : GetSysColor(COLOR_BTNFACE);
  const HBRUSH brush = CreateSolidBrush(colour);
  FillRect(item.hDC, &item.rcItem, brush);
  DeleteObject(brush);
  RECT edge = item.rcItem;
  DrawEdge(item.hDC, &edge, form_.Armed() == panel ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
}

}  // namespace win32
