// The pictures and the bitmap buttons' glyphs, made for the current resolution.

#include "win32/DpiScaling.h"
#include "win32/FormView.h"
#include "win32/NativeControls.h"
#include "win32/Pictures.h"

namespace win32 {
namespace {

using toolkit::Control;
using toolkit::Kind;

// Between a bitmap button's glyph and its caption, at 96 dpi.
constexpr int kGlyphSpacing = 4;

}  // namespace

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

}  // namespace win32
