// Laying the window out for the monitor's resolution: each control's font, pictures and place.

#include <algorithm>

#include "platform/win32/AnsiText.h"
#include "toolkit/FormRows.h"
#include "win32/DpiScaling.h"
#include "win32/FormView.h"
#include "win32/NativeControls.h"
#include "win32/NativeKinds.h"
#include "win32/Pictures.h"

namespace win32 {
namespace {

using toolkit::Control;
using toolkit::Kind;

const std::vector<Control*> kNoControls;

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

void FormView::ScaleToDpi(int dpi) {
  dpi_ = dpi;
  fonts_.SetDpi(dpi_);
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Font(form_.Description().font)), FALSE);
  for (const auto& control : form_.Controls()) {
    // A page not built yet is laid out when it is.
    if (windows_.count(control.get()) != 0) ScaleControl(*control);
  }
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void FormView::ScaleControl(const Control& control) {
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

}  // namespace win32
