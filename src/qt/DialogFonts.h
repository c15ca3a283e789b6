#pragma once

#include <QFont>

#include "toolkit/Control.h"

namespace qt {

// The dialog's design font is not on Linux machines, and the default fallback is too wide for
// the control widths; Liberation Sans keeps its metrics. Call before the first font is resolved.
void InstallFontSubstitutes();

// The font a control's description asks for.
QFont FontOf(const toolkit::FontSpec& description);

}  // namespace qt
