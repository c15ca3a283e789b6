#pragma once

// The Windows interface of this program and its tests. The common controls' and the common dialogs'
// headers need the types of <windows.h> first, so every file includes them through this one.
#include <windows.h>
// After <windows.h>, whose types they use:
#include <colordlg.h>
#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>

// Messages of newer Windows, which the headers hide when building for XP; XP never sends them.
#ifndef WM_MOUSEHWHEEL
#define WM_MOUSEHWHEEL 0x020E
#endif
#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif
