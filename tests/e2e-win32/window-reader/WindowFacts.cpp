/*
 * Reads what a window of another process shows by sending it messages with a time limit, by asking
 * the window manager, and by copying pixels from the screen. The message-based readers go through
 * one helper that turns a missing answer into 0, so a hung target yields an empty or default
 * result instead of blocking the reader. Where a control fills in a structure, the structure is
 * placed in the target's memory and copied back after the message. Icon kinds are judged from
 * screen pixels, so that window must be visible and uncovered when it is read.
 */
#include "WindowFacts.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace window_reader {
namespace {

// A window that does not answer within this time is reported with what could be read.
constexpr UINT kAnswerTimeoutMs = 2000;

// Failure and a genuine answer of 0 look the same to callers: an unresponsive window reads as
// having no text, no tabs or an unchecked box.
LRESULT Ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  DWORD_PTR result = 0;
  if (SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &result) == 0)
    return 0;
  return static_cast<LRESULT>(result);
}

// Memory in another process, for the messages whose parameter points at a structure.
class RemoteBuffer {
 public:
  RemoteBuffer(HWND owner, SIZE_T size) : size_(size) {
    DWORD processId = 0;
    GetWindowThreadProcessId(owner, &processId);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (process_ != nullptr)
      address_ = VirtualAllocEx(process_, nullptr, size_, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  }
  ~RemoteBuffer() {
    // The allocation goes first because freeing it needs the still open handle; MEM_RELEASE
    // requires a size of 0.
    if (address_ != nullptr) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    if (process_ != nullptr) CloseHandle(process_);
  }
  // A copy would free the same remote memory and close the same handle twice.
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;

  bool Usable() const { return address_ != nullptr; }
  // The result is valid only in the target process: pass it in messages, never dereference it
  // here.
  char* Address(SIZE_T offset = 0) const { return static_cast<char*>(address_) + offset; }
  bool Write(SIZE_T offset, const void* data, SIZE_T size) const {
    return offset + size <= size_ && WriteProcessMemory(process_, Address(offset), data, size, nullptr) != 0;
  }
  bool Read(SIZE_T offset, void* data, SIZE_T size) const {
    return offset + size <= size_ && ReadProcessMemory(process_, Address(offset), data, size, nullptr) != 0;
  }

 private:
  SIZE_T size_;
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
};

// The screen rectangle of a window, copied into 32-bit pixels.
std::vector<COLORREF> ScreenPixels(const RECT& area) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  std::vector<COLORREF> pixels;
  if (width <= 0 || height <= 0) return pixels;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = width;
  format.bmiHeader.biHeight = -height;  // top row first
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap != nullptr) {
    HGDIOBJ previous = SelectObject(memory, bitmap);
    if (BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY)) {
      // GDI may batch drawing, so the copy must be finished before the bitmap's memory is read
      // directly.
      GdiFlush();
      const auto* quads = static_cast<const RGBQUAD*>(bits);
      pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
      // At 32 bits a pixel the rows have no padding, so width * height entries run on without
      // gaps. The copy is made before DeleteObject frees the bits.
      for (int i = 0; i < width * height; ++i)
        pixels.push_back(RGB(quads[i].rgbRed, quads[i].rgbGreen, quads[i].rgbBlue));
    }
    // A bitmap cannot be deleted while it is selected into a device context.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

}  // namespace

std::wstring TextOf(HWND window) {
  const LRESULT length = Ask(window, WM_GETTEXTLENGTH);
  // One extra character for the terminating NUL, which WM_GETTEXT counts in the buffer size but
  // not in its result; the resize below drops it.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT copied = Ask(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(copied));
  return text;
}

std::wstring ClassOf(HWND window) {
  std::array<wchar_t, 256> name{};
  const int length = GetClassNameW(window, name.data(), static_cast<int>(name.size()));
  return std::wstring(name.data(), static_cast<size_t>(length));
}

std::wstring ButtonKindOf(HWND window) {
  if (ClassOf(window) != L"Button") return {};
  // The button type is a number in the low style bits, not a set of flags, so it is masked out and
  // compared whole.
  switch (GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
      return L"check";
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return L"radio";
    case BS_GROUPBOX:
      return L"group";
    default:
      return L"push";
  }
}

std::wstring SelectionOf(HWND edit) {
  // With no pointers given, EM_GETSEL answers in its result, which crosses processes.
  const LRESULT selection = Ask(edit, EM_GETSEL);
  // The start is in the low word and the end in the high word: 0x00070003 becomes "3,7".
  return std::to_wstring(LOWORD(selection)) + L',' + std::to_wstring(HIWORD(selection));
}

int CheckedStateOf(HWND window) {
  const std::wstring kind = ButtonKindOf(window);
  if (kind != L"check" && kind != L"radio") return -1;
  return static_cast<int>(Ask(window, BM_GETCHECK));
}

HWND DefaultButtonOf(HWND dialog) {
  const LRESULT answer = Ask(dialog, DM_GETDEFID);
  // The high word tells whether the low word holds a button's ID. Without that mark, or if no
  // child has the ID, the direct children are searched by style.
  if (HIWORD(answer) == DC_HASDEFID) {
    if (HWND button = GetDlgItem(dialog, LOWORD(answer))) return button;
  }
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (ClassOf(child) == L"Button" && (GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
      return child;
  }
  return nullptr;
}

std::vector<std::wstring> TabCaptionsOf(HWND tabControl) {
  constexpr int kMaxChars = 256;
  constexpr SIZE_T kTextOffset = sizeof(TCITEMW);
  std::vector<std::wstring> captions;
  // One block holds the TCITEMW and, right after it, the caption's characters. The structure is
  // written in this process's layout, so the target must have the same pointer size.
  RemoteBuffer remote(tabControl, kTextOffset + kMaxChars * sizeof(wchar_t));
  if (!remote.Usable()) return captions;
  const LRESULT count = Ask(tabControl, TCM_GETITEMCOUNT);
  for (LRESULT i = 0; i < count; ++i) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    // The control follows this pointer in its own process, so it must be the remote address, not
    // that of the local array.
    item.pszText = reinterpret_cast<wchar_t*>(remote.Address(kTextOffset));
    item.cchTextMax = kMaxChars;
    std::array<wchar_t, kMaxChars> text{};
    // Both parts are written afresh for each tab; the zeroed text keeps an earlier, longer caption
    // from showing through.
    if (!remote.Write(0, &item, sizeof item) || !remote.Write(kTextOffset, text.data(), sizeof text) ||
        Ask(tabControl, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(remote.Address())) ==
            0 ||
        !remote.Read(kTextOffset, text.data(), sizeof text)) {
      // A placeholder keeps each caption at its tab's index.
      captions.emplace_back(L"?");
      continue;
    }
    text.back() = L'\0';
    captions.emplace_back(text.data());
  }
  return captions;
}

int CurrentTabOf(HWND tabControl) {
  return static_cast<int>(Ask(tabControl, TCM_GETCURSEL));
}

ThreadFocus FocusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return {};
  return {info.hwndFocus, info.hwndActive};
}

std::wstring CentrePixelOf(HWND window) {
  RECT area{};
  GetWindowRect(window, &area);
  HDC screen = GetDC(nullptr);
  // COLORREF keeps red in the lowest byte: 0x00C0B0A0 is printed as A0B0C0.
  const COLORREF color = GetPixel(screen, (area.left + area.right) / 2, (area.top + area.bottom) / 2);
  ReleaseDC(nullptr, screen);
  if (color == CLR_INVALID) return L"?";
  std::array<wchar_t, 8> text{};
  std::swprintf(text.data(), text.size(), L"%02X%02X%02X", GetRValue(color), GetGValue(color),
                GetBValue(color));
  return text.data();
}

std::wstring IconKindOf(HWND iconStatic) {
  if (iconStatic == nullptr || !IsWindowVisible(iconStatic) || Ask(iconStatic, STM_GETICON) == 0)
    return L"none";
  RECT area{};
  GetWindowRect(iconStatic, &area);
  int red = 0;
  int yellow = 0;
  int blue = 0;
  for (const COLORREF pixel : ScreenPixels(area)) {
    const int r = GetRValue(pixel);
    const int g = GetGValue(pixel);
    const int b = GetBValue(pixel);
    // The ranges do not overlap: (200, 40, 40) counts as red, (250, 200, 20) as yellow and (0,
    // 120, 215) as blue, while white, grey and black count as nothing.
    if (r > 160 && g < 90 && b < 90) ++red;
    if (r > 160 && g > 140 && b < 90) ++yellow;
    if (b > 140 && r < 110 && b > g) ++blue;
  }
  // Every stock icon has some pixels of the others' colours at its edges; its own colour dominates.
  const int most = std::max({red, yellow, blue});
  // Too few coloured pixels to judge, which is also the result when the screen could not be
  // copied. On a tie, red wins over yellow and yellow over blue.
  if (most < 20) return L"unknown";
  if (most == red) return L"error";
  if (most == yellow) return L"warning";
  return L"information";
}

}  // namespace window_reader
