#pragma once

#include "win32/WindowsApi.h"

namespace win32 {

// The two common dialogs the program runs, from comdlg32.dll loaded on their first use: most runs
// never open one, and loading it at start-up brings the shell and COM along for nothing. Both
// report a dialog that cannot be had as cancelled.
BOOL RunGetOpenFileName(OPENFILENAMEW& picker);
BOOL RunChooseColor(CHOOSECOLORW& picker);

}  // namespace win32
