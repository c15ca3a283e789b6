#pragma once

#include <windows.h>

#include <set>
#include <string>
#include <string_view>

#include "toolkit/Host.h"

namespace win32 {

// "Description|pattern|Description|pattern" as the open-file dialog takes it: each part ended by a
// NUL, the list by a second one. An unpaired description at the end is left out.
std::wstring FilterList(std::string_view filter);

// The dialog's flags for the picker's options, one to one. The current directory is always left as it
// is: the home-page command looks for its shortcut there.
DWORD OpenFileFlags(const std::set<toolkit::OpenOption>& options);

// Runs the standard open-file dialog over `owner` with the title, filter and options of `dialog`,
// offering its file name and filter index. When the user accepts, both are stored back; a cancelled
// dialog, or a chosen path that the ANSI code page cannot hold, leaves `dialog` as it was.
toolkit::OpenResult RunOpenFileDialog(HWND owner, toolkit::OpenDialog& dialog);

}  // namespace win32
