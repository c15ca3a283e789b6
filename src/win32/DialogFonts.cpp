#include "win32/DialogFonts.h"

#include "platform/win32/AnsiText.h"

namespace win32 {
namespace {

// "MS Sans Serif" is a bitmap face with a few sizes for 96 dpi; at a resolution where it lacks the
// size asked for, Windows' scalable face of the same design takes its place.
constexpr wchar_t kBitmapSans[] = L"MS Sans Serif";
constexpr wchar_t kScalableSans[] = L"Microsoft Sans Serif";

// A face given at less than this share of the character height asked for has no such size.
constexpr int kSmallestSharePercent = 80;

HFONT MakeFont(LOGFONTW description, const wchar_t* face) {
  lstrcpynW(description.lfFaceName, face, LF_FACESIZE);
  return CreateFontIndirectW(&description);
}

// The height of the characters the font draws, without the room above them for accents.
int CharacterHeight(HFONT font) {
  const HDC screen = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(screen, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen, &metrics);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  return metrics.tmHeight - metrics.tmInternalLeading;
}

}  // namespace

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
  const auto key = std::make_tuple(font.family, font.pointSize, font.bold, font.western);
  if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;

  LOGFONTW description{};
  // A negative height asks for the character height, as point sizes are meant.
  description.lfHeight = -MulDiv(font.pointSize, dpi_, 72);
  description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  description.lfCharSet = font.western ? ANSI_CHARSET : DEFAULT_CHARSET;
  description.lfOutPrecision = OUT_DEFAULT_PRECIS;
  description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  description.lfQuality = DEFAULT_QUALITY;
  description.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  const std::wstring family = platform::WideFromAnsi(font.family);
  HFONT made = MakeFont(description, family.c_str());
  if (made != nullptr && family == kBitmapSans &&
      CharacterHeight(made) * 100 < -description.lfHeight * kSmallestSharePercent) {
    DeleteObject(made);
    made = MakeFont(description, kScalableSans);
  }
  if (made == nullptr) made = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  fonts_[key] = made;
  return made;
}

}  // namespace win32
