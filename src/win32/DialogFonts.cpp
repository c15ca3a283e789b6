#include "win32/DialogFonts.h"

#include "platform/win32/AnsiText.h"

namespace win32 {

DialogFonts::~DialogFonts() {
  Clear();
}

void DialogFonts::SetDpi(int dpi) {
  if (dpi == dpi_) return;
  Clear();
  dpi_ = dpi;
}

void DialogFonts::Clear() {
  for (const auto& [key, font] : fonts_) DeleteObject(font);
  fonts_.clear();
}

HFONT DialogFonts::Font(const toolkit::FontSpec& font) {
  const auto key = std::make_tuple(font.family, font.pointSize, font.bold);
  if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;

  LOGFONTW description{};
  // A negative height asks for the character height, as point sizes are meant.
  description.lfHeight = -MulDiv(font.pointSize, dpi_, 72);
  description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  description.lfCharSet = DEFAULT_CHARSET;
  description.lfOutPrecision = OUT_DEFAULT_PRECIS;
  description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  description.lfQuality = DEFAULT_QUALITY;
  description.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  const std::wstring family = platform::WideFromAnsi(font.family);
  lstrcpynW(description.lfFaceName, family.c_str(), LF_FACESIZE);
  HFONT made = CreateFontIndirectW(&description);
  if (made == nullptr) made = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  fonts_[key] = made;
  return made;
}

}  // namespace win32
