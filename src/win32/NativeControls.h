#pragma once

#include <iterator>
#include <string>

#include "win32/WindowsApi.h"

// The messages each kind of standard control takes, one small place per kind, so that the view
// speaks of checking a box or selecting a tab rather than of raw messages.
namespace win32 {

namespace button {

inline void SetChecked(HWND button, bool checked) {
  SendMessageW(button, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}
// Drawn pushed in or not.
inline void SetPushed(HWND button, bool pushed) {
  SendMessageW(button, BM_SETSTATE, pushed ? TRUE : FALSE, 0);
}
inline void SetGlyph(HWND button, HICON glyph) {
  SendMessageW(button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(glyph));
}

}  // namespace button

namespace tabs {

inline void Append(HWND tabs, std::wstring text) {
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = text.data();
  SendMessageW(tabs, TCM_INSERTITEMW, static_cast<WPARAM>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0)),
               reinterpret_cast<LPARAM>(&item));
}
inline void SetText(HWND tabs, int index, std::wstring text) {
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = text.data();
  SendMessageW(tabs, TCM_SETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}
inline std::wstring Text(HWND tabs, int index) {
  wchar_t text[256] = {};
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = static_cast<int>(std::size(text));
  SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  return item.pszText;  // the control may hand back its own copy instead of filling the buffer
}
// Sends no page-change notification.
inline void Select(HWND tabs, int index) {
  SendMessageW(tabs, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
}
// The index of the tab under a point of the screen, or -1.
inline int TabAt(HWND tabs, POINT screen) {
  TCHITTESTINFO hit{};
  hit.pt = screen;
  ScreenToClient(tabs, &hit.pt);
  return static_cast<int>(SendMessageW(tabs, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
}
// The display area of a tab control of the given size, relative to its top left corner.
inline RECT DisplayArea(HWND tabs, int width, int height) {
  RECT display{0, 0, width, height};
  SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
  return display;
}

}  // namespace tabs

namespace edit {

// Limits what the user types or pastes, never text set by the program.
inline void SetTypingLimit(HWND edit, int characters) {
  SendMessageW(edit, EM_SETLIMITTEXT, static_cast<WPARAM>(characters), 0);
}
inline void SelectAll(HWND edit) {
  SendMessageW(edit, EM_SETSEL, 0, -1);
}

}  // namespace edit

namespace picture {

inline void SetIcon(HWND picture, HICON icon) {
  SendMessageW(picture, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
}

}  // namespace picture

}  // namespace win32
