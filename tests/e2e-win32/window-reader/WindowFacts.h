#pragma once

#include <windows.h>

#include <string>
#include <vector>

// What another process's window shows, read from outside through messages that the system
// carries across processes, and through the target's memory where a control's message takes a
// pointer.
namespace window_reader {

// The window's own text through WM_GETTEXT: GetWindowTextW does not read another process's edits.
std::wstring TextOf(HWND window);

std::wstring ClassOf(HWND window);

// "push", "check", "radio" or "group" for a Button, empty for other classes.
std::wstring ButtonKindOf(HWND window);

// An edit's selection as "start,end" in characters.
std::wstring SelectionOf(HWND edit);

// BM_GETCHECK for check boxes and radio buttons; -1 for anything else.
int CheckedStateOf(HWND window);

// The dialog's default push button: the one DM_GETDEFID names, else the one styled as default.
HWND DefaultButtonOf(HWND dialog);

// The captions of a tab control's tabs, read into and out of the target process's memory.
std::vector<std::wstring> TabCaptionsOf(HWND tabControl);
int CurrentTabOf(HWND tabControl);

// The focused and the active window of the thread that owns this window.
struct ThreadFocus {
  HWND focus = nullptr;
  HWND active = nullptr;
};
ThreadFocus FocusOf(HWND window);

// The colour of the screen pixel at the centre of the window, as RRGGBB.
std::wstring CentrePixelOf(HWND window);

// The kind of icon a message box shows, told by the colours it is drawn in: "error" (red),
// "warning" (yellow), "information" (blue), or "none" when the box has no icon.
std::wstring IconKindOf(HWND iconStatic);

}  // namespace window_reader
