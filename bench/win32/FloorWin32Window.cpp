// The floors under setup.exe's start-up: a plain Win32 window of the dialog's size and caption,
// shown centred as the bare dialog is, either empty or holding one label (the dialog's first label,
// with its caption and font). What they cost, any Windows program showing such a window pays.
//
// Usage: bench_floor_win32_window BACKGROUND [label]
//   BACKGROUND  the colour the window is filled with, as RRGGBB: an empty window is one colour even
//               when painted, so the timer is told which one it is.

#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "DialogSizedWindow.h"
#include "platform/win32/AnsiText.h"
#include "setup1/PagesDlgForm.h"
#include "win32/DialogFonts.h"

namespace {

constexpr wchar_t kWindowClass[] = L"FloorWin32Window";
// The form sizes labels to their caption; this one just has room for it.
constexpr int kLabelHeight = 20;

void AddFirstLabel(HWND window, win32::DialogFonts& fonts) {
  const toolkit::FormSpec& form = setup1::PagesDlgFormSpec();
  const auto controls = setup1::PagesDlgControlSpecs();
  const auto first = std::find_if(controls.begin(), controls.end(), [](const toolkit::ControlSpec& c) {
    return c.kind == toolkit::Kind::Label;
  });
  const HWND label = CreateWindowExW(0, WC_STATICW, platform::WideFromAnsi(first->caption).c_str(),
                                     WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, first->bounds.left,
                                     first->bounds.top, form.clientWidth - first->bounds.left, kLabelHeight,
                                     window, nullptr, GetModuleHandleW(nullptr), nullptr);
  const HFONT font = fonts.Font(first->font.family.empty() ? form.font : first->font);
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int showCommand) {
  wchar_t* rest = nullptr;
  const unsigned long background = std::wcstoul(arguments, &rest, 16);
  const bool withLabel = std::wcsstr(rest, L"label") != nullptr;

  WNDCLASSEXW windowClass{};
  windowClass.hbrBackground =
      CreateSolidBrush(RGB((background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF));
  windowClass.lpszClassName = kWindowClass;
  const HWND window = bench::CreateDialogSizedWindow(instance, windowClass);
  win32::DialogFonts fonts;
  if (withLabel) AddFirstLabel(window, fonts);
  ShowWindow(window, showCommand);

  return bench::RunMessageLoop();
}
