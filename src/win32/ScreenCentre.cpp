/*
 * Both overloads end in one SetWindowPos call; the one without a size measures the window's outer
 * frame first.
 */
#include "win32/ScreenCentre.h"

namespace win32 {

void CentreOnScreen(HWND window, SIZE size) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& area = monitor.rcMonitor;
  // Starts from the monitor's own origin: on one spanning 1920 to 3840, a 400 wide window lands at
  // 2680.
  SetWindowPos(window, nullptr, area.left + (area.right - area.left - size.cx) / 2,
               area.top + (area.bottom - area.top - size.cy) / 2, size.cx, size.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void CentreOnScreen(HWND window) {
  RECT frame;
  GetWindowRect(window, &frame);
  CentreOnScreen(window, {frame.right - frame.left, frame.bottom - frame.top});
}

}  // namespace win32
