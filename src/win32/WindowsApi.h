#pragma once

// The Windows interface of this program and its tests. The common controls' and the common dialogs'
// headers need the types of <windows.h> first, so every file includes them through this one.
#include <windows.h>
// After <windows.h>, whose types they use:
#include <colordlg.h>
#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>
