/*
 * Loads the program's icon at two sizes the system reports and hands such a pair to a window by
 * message.
 */
#include "win32/WindowIcons.h"

namespace win32 {
namespace {

// LR_SHARED leaves the handle's lifetime to the system, so it must not be passed to DestroyIcon.
HICON ProgramIcon(int widthMetric, int heightMetric) {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON,
                                       GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric),
                                       LR_DEFAULTCOLOR | LR_SHARED));
}

}  // namespace

WindowIcons ProgramIcons() {
  return {ProgramIcon(SM_CXICON, SM_CYICON), ProgramIcon(SM_CXSMICON, SM_CYSMICON)};
}

void SetWindowIcons(HWND window, const WindowIcons& icons) {
  SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icons.largeIcon));
  SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icons.smallIcon));
}

}  // namespace win32
