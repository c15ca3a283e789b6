#include "qt/DialogFonts.h"

namespace qt {
namespace {

constexpr char kDesignSans[] = "MS Sans Serif";

// The substitute keeps the widths of the Windows outline sans-serif, which at 8 pt runs a few per
// cent wider than the design font's bitmaps; set this much tighter, every caption fits the width
// its control was designed for.
constexpr qreal kSubstituteSpacingPercent = 95;

}  // namespace

void InstallFontSubstitutes() {
  // "Times New Roman" needs nothing: fontconfig resolves it to the metric-compatible Liberation Serif.
  QFont::insertSubstitution(QString::fromLatin1(kDesignSans), QStringLiteral("Liberation Sans"));
}

QFont FontOf(const toolkit::FontSpec& description) {
  QFont font(QString::fromStdString(description.family), description.pointSize,
             description.bold ? QFont::Bold : QFont::Normal);
  if (description.family == kDesignSans)
    font.setLetterSpacing(QFont::PercentageSpacing, kSubstituteSpacingPercent);
  return font;
}

}  // namespace qt
