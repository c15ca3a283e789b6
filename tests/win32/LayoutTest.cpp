// Where the controls are at 96 and 192 dots per inch, that the window has its frame and size, that
// captions fit, the fonts by their names, the pictures, and each edit's label just before it.

#include <algorithm>

#include "DialogWindowFixture.h"
#include "ModalAnswers.h"
#include "win32/Pictures.h"

namespace win32_test {
namespace {

using toolkit::Kind;

// The space a bitmap button leaves between its glyph and its caption, at 96 dpi.
constexpr int kGlyphGap = 4;

// A control's place in its window's parent, in pixels.
RECT PlaceOf(HWND window) {
  // GetWindowRect answers in screen coordinates; mapping the rectangle as two points moves both
  // corners into the parent's client area.
  RECT rect;
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// The width of a text in the window's font, and the height of a line.
SIZE TextExtent(HWND window, const std::wstring& text) {
  const HDC dc = GetDC(window);
  // A fresh device context holds a default font, so the window's own is selected for measuring,
  // and the old one is put back before the release.
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  // The height comes from the font and not from the text, so an empty string still gives the
  // height of a line.
  extent.cy = metrics.tmHeight;
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return extent;
}

// Returns the description the font was created from. The face name is therefore the one asked for,
// even where the system draws with a substitute.
LOGFONTW FontOf(HWND window) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof(font), &font);
  return font;
}

// The colour pixels of an icon, 0 where it is transparent.
std::vector<std::uint32_t> IconPixels(HICON icon, int& width) {
  ICONINFO info{};
  // GetIconInfo makes copies of both bitmaps, which the caller has to delete, as is done below.
  // The icon itself stays with whoever holds it.
  if (!GetIconInfo(icon, &info)) return {};
  BITMAP bitmap{};
  GetObjectW(info.hbmColor, sizeof(bitmap), &bitmap);
  width = bitmap.bmWidth;
  BITMAPINFO format{};
  // The negative height asks for the rows from the top down, so the first pixel is the top left
  // one. At 32 bits a pixel the rows need no padding and fill the vectors exactly.
  format.bmiHeader = {
      sizeof(BITMAPINFOHEADER), bitmap.bmWidth, -bitmap.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<std::uint32_t> colours(static_cast<std::size_t>(bitmap.bmWidth * bitmap.bmHeight));
  std::vector<std::uint32_t> mask(colours.size());
  const HDC screen = GetDC(nullptr);
  GetDIBits(screen, info.hbmColor, 0, static_cast<UINT>(bitmap.bmHeight), colours.data(), &format,
            DIB_RGB_COLORS);
  // The one-bit mask is read in the same 32-bit format, where a set bit becomes white and marks a
  // transparent pixel.
  GetDIBits(screen, info.hbmMask, 0, static_cast<UINT>(bitmap.bmHeight), mask.data(), &format,
            DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  // An opaque pixel gets a full top byte: colour 0x00112233 with mask 0 becomes 0xFF112233, and
  // with a white mask it becomes 0.
  for (std::size_t i = 0; i < colours.size(); ++i)
    colours[i] = (mask[i] & 0xFFFFFFu) != 0 ? 0 : colours[i] | 0xFF000000u;
  return colours;
}

class LayoutTest : public DialogWindowFixture {
 protected:
  // Where a control belongs in its container window: panels and pages hold their controls, a group
  // box lies beneath its own in the same container.
  RECT Expected(const toolkit::Control& control, int dpi) const {
    int x = 0;
    int y = 0;
    // Adds up the offsets of the group boxes on the way and stops at the first panel or page,
    // whose window is the origin. A control at left 10 in a group box at left 8 on a page is
    // expected at 18 at 96 dpi and at 36 at 192.
    for (const toolkit::Control* c = control.Parent(); c != nullptr; c = c->Parent()) {
      if (c->GetKind() == Kind::Panel || c->GetKind() == Kind::TabSheet) break;
      x += c->Description().bounds.left;
      y += c->Description().bounds.top;
    }
    const toolkit::Bounds& b = control.Description().bounds;
    // Each edge is scaled from its unscaled position, so rounding the left edge adds no error to
    // the right one.
    return {MulDiv(x + b.left, dpi, 96), MulDiv(y + b.top, dpi, 96), MulDiv(x + b.left + b.width, dpi, 96),
            MulDiv(y + b.top + b.height, dpi, 96)};
  }

  void ExpectEveryControlInPlace(int dpi) {
    for (const auto& owned : dialog_->Controls()) {
      const toolkit::Control& control = *owned;
      SCOPED_TRACE(control.Name());
      const RECT actual = PlaceOf(view_->WindowOf(control));
      const RECT expected = Expected(control, dpi);
      switch (control.GetKind()) {
        case Kind::TabSheet:
          break;  // within the tab control's display area, below
        // A label's size follows its text and not its description, so only its corner is compared
        // here.
        case Kind::Label:
          EXPECT_EQ(actual.left, expected.left);
          EXPECT_EQ(actual.top, expected.top);
          break;
        default:
          EXPECT_EQ(actual.left, expected.left);
          EXPECT_EQ(actual.top, expected.top);
          EXPECT_EQ(actual.right, expected.right);
          EXPECT_EQ(actual.bottom, expected.bottom);
          break;
      }
    }
    const HWND tabs = Window("PageControl");
    RECT display = PlaceOf(tabs);
    // Moves the rectangle to the tab control's own origin, as the display area is worked out in
    // its coordinates. Afterwards it is mapped back to the parent for comparison with the page.
    OffsetRect(&display, -display.left, -display.top);
    SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    MapWindowPoints(tabs, GetParent(tabs), reinterpret_cast<POINT*>(&display), 2);
    // The page keeps its own size, within the display area, whatever the tab row's height.
    const RECT page = PlaceOf(Window("TabSheet1"));
    // At 192 dpi this is 816 by 462. The page is flush with the left and bottom edges of the
    // display area, so spare height remains above it.
    EXPECT_EQ(page.right - page.left, MulDiv(408, dpi, 96));
    EXPECT_EQ(page.bottom - page.top, MulDiv(231, dpi, 96));
    EXPECT_EQ(page.left, display.left);
    EXPECT_EQ(page.bottom, display.bottom);
    EXPECT_GE(page.top, display.top);
  }

  // Sends the window the notice it would get on a monitor of another resolution, so one monitor is
  // enough. The suggested frame is simply the present one, and the tests look at the controls
  // inside it.
  void ChangeDpi(int dpi) {
    RECT frame;
    GetWindowRect(view_->Handle(), &frame);
    SendMessageW(view_->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&frame));
    Settle();
  }
};

TEST_F(LayoutTest, TheWindowHasAFixedFrameWithItsClientSizeCentredOnTheScreen) {
  const HWND window = view_->Handle();
  EXPECT_EQ(TextOf(window), L"ZOK Setup v2.0");
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  // WS_CAPTION is made of two bits, so a test for non-zero would also accept a window with only a
  // border.
  EXPECT_TRUE((style & WS_SYSMENU) != 0 && (style & WS_CAPTION) == WS_CAPTION);
  EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 426);
  EXPECT_EQ(client.bottom, 303);
  RECT frame;
  GetWindowRect(window, &frame);
  const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  // Comparing the sums of opposite edges avoids halving them; a difference of 2 in the sum is one
  // pixel at the centre.
  EXPECT_LE(std::abs((frame.left + frame.right) - (screen.left + screen.right)), 2);
  EXPECT_LE(std::abs((frame.top + frame.bottom) - (screen.top + screen.bottom)), 2);
}

TEST_F(LayoutTest, EveryControlSitsAtItsPlaceAndScalesWithTheResolution) {
  ExpectEveryControlInPlace(96);
  // The later check asks for at least 1.6 times this height: from 13 pixels, 130 times 1.6 is 208,
  // so the line must reach 21.
  const int lineAt96 = TextExtent(Window("Label1"), L"").cy;
  ChangeDpi(192);
  ExpectEveryControlInPlace(192);
  // 8 points at 192 dpi are 21.33 pixels, rounded to 21; the negative sign asks for character
  // height without the internal leading.
  EXPECT_EQ(FontOf(Window("MemUpdEdit")).lfHeight, -MulDiv(8, 192, 72));
  // The text grows with the controls, also where the dialog's bitmap face has no size that large.
  EXPECT_GE(TextExtent(Window("Label1"), L"").cy * 10, lineAt96 * 2 * 8);
  // Going back shows that places and sizes do not depend on the resolution the window had before.
  ChangeDpi(96);
  ExpectEveryControlInPlace(96);
}

TEST_F(LayoutTest, LabelsAreOneLineOfTheirFontAndEndBeforeTheNextControl) {
  for (const auto& owned : dialog_->Controls()) {
    const toolkit::Control& label = *owned;
    if (label.GetKind() != Kind::Label) continue;
    SCOPED_TRACE(label.Name());
    const HWND window = view_->WindowOf(label);
    const RECT place = PlaceOf(window);
    const SIZE text = TextExtent(window, TextOf(window));
    EXPECT_EQ(place.bottom - place.top, text.cy);
    // A label wider than its text could lie over the control beside it.
    EXPECT_LE(place.right - place.left, text.cx);
  }
  // In the dialog's font a label is 13 pixels high.
  const RECT label = PlaceOf(Window("Label1"));
  EXPECT_EQ(label.bottom - label.top, 13);
}

// Screen readers take an edit's name from the label just before it among the sibling windows, so
// this order matters even though it cannot be seen.
TEST_F(LayoutTest, EachEditComesJustAfterItsLabelInTheZOrder) {
  const std::pair<const char*, const char*> rows[] = {
      {"MemUpdEdit", "Label1"},       {"CPUUpdEdit", "Label2"}, {"FreePhysEdit", "Label5"},
      {"CPUEdit", "Label6"},          {"DelayEdit", "Label7"},  {"PhysSndLimitEdit", "Label16"},
      {"VirtSndLimitEdit", "Label17"}};
  for (const auto& [edit, label] : rows)
    EXPECT_EQ(GetWindow(Window(edit), GW_HWNDPREV), Window(label)) << edit;
}

TEST_F(LayoutTest, CaptionsFitTheirControls) {
  constexpr int kMarkAndGap = 20;  // a check box's or radio button's mark and the gap after it
  for (const auto& owned : dialog_->Controls()) {
    const toolkit::Control& control = *owned;
    const HWND window = view_->WindowOf(control);
    const int width = PlaceOf(window).right - PlaceOf(window).left;
    const SIZE text = TextExtent(window, TextOf(window));
    switch (control.GetKind()) {
      case Kind::CheckBox:
      case Kind::RadioButton:
        EXPECT_LE(text.cx + kMarkAndGap, width) << control.Name();
        break;
      case Kind::BitButton: {
        const win32::PixelImage glyph = win32::ButtonGlyph(control.Description().picture, true);
        // Glyph, gap and caption must leave 8 pixels for the button's edges: a 16 pixel glyph
        // leaves the caption the button's width less 28.
        EXPECT_LE(glyph.width + kGlyphGap + text.cx + 8, width) << control.Name();
        break;
      }
      default:
        break;
    }
  }
}

TEST_F(LayoutTest, FontsByTheirNames) {
  const LOGFONTW dialogFont = FontOf(Window("MemUpdEdit"));
  EXPECT_STREQ(dialogFont.lfFaceName, L"MS Sans Serif");
  // 8 points at 96 dpi are 10.67 pixels, rounded to 11.
  EXPECT_EQ(dialogFont.lfHeight, -11);
  EXPECT_EQ(dialogFont.lfCharSet, DEFAULT_CHARSET);
  const std::tuple<const char*, int, bool> about[] = {
      {"Label20", -15, true}, {"Label21", -19, true}, {"Label22", -13, false}, {"Label23", -13, false}};
  for (const auto& [name, height, bold] : about) {
    const LOGFONTW font = FontOf(Window(name));
    EXPECT_STREQ(font.lfFaceName, L"Times New Roman") << name;
    EXPECT_EQ(font.lfHeight, height) << name;
    // Compared as a yes or no, so a plain font that turned bold fails just as a bold one that lost
    // its weight does.
    EXPECT_EQ(font.lfWeight >= FW_BOLD, bold) << name;
    EXPECT_EQ(font.lfCharSet, ANSI_CHARSET) << name;
  }
}

TEST_F(LayoutTest, ButtonsShowTheirPictureAndTheGreyedHalfWhileDisabled) {
  const auto shown = [this](const char* name) {
    int width = 0;
    const auto icon = reinterpret_cast<HICON>(SendMessageW(Window(name), BM_GETIMAGE, IMAGE_ICON, 0));
    std::vector<std::uint32_t> pixels = IconPixels(icon, width);
    EXPECT_EQ(width, 16 + kGlyphGap) << name;
    return pixels;
  };
  const auto glyph = [](bool enabled) {
    return win32::WithEmptyColumns(win32::ButtonGlyph("file_glyph", enabled), kGlyphGap).pixels;
  };
  EXPECT_EQ(shown("LogFileSetBtn"), glyph(false));  // logging is off
  ClickControl("LogCheckBox");
  EXPECT_TRUE(IsWindowEnabled(Window("LogFileSetBtn")));
  EXPECT_EQ(shown("LogFileSetBtn"), glyph(true));

  const auto icon = reinterpret_cast<HICON>(SendMessageW(Window("Image1"), STM_GETICON, 0, 0));
  int width = 0;
  EXPECT_EQ(IconPixels(icon, width), win32::Picture("app_icon").pixels);
}

}  // namespace
}  // namespace win32_test
