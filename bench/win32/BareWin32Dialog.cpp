// The yardstick for setup.exe's start-up: the settings dialog's controls created straight from its
// form description, with the same Win32 classes, places, captions, pictures and fonts, in a plain
// window shown centred. No control model, no settings file, no handlers, no input routing: what is
// left is what Windows (here Wine) itself costs for this dialog. Design pixels are used as they
// are, so run it at 96 dpi.

#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include <map>
#include <string>

#include "DialogSizedWindow.h"
#include "platform/win32/AnsiText.h"
#include "setup1/PagesDlgForm.h"
#include "win32/DialogFonts.h"
#include "win32/Pictures.h"

namespace {

using toolkit::ControlSpec;
using toolkit::Kind;

// Builds the dialog in one pass over the control descriptions, all before the window is first
// shown. wWinMain registers the common control classes, creates the hidden frame and hands it to
// BuildControls, which creates each control, gives it its font and then its place, and files its
// handle by name so that later descriptions can find their parent. Labels and tab pages get their
// size from measurements that depend on those earlier steps. After that only the shared message
// loop runs.
constexpr wchar_t kWindowClass[] = L"BareWin32Dialog";
constexpr int kGlyphSize = 16;
constexpr int kPictureSize = 32;

// The control starts at zero size in the parent's corner; BuildControls places it once its font
// and final size are known. WS_VISIBLE takes effect on screen only when the top-level window is
// shown.
HWND Child(const wchar_t* className, const std::wstring& text, DWORD style, DWORD exStyle, HWND parent) {
  return CreateWindowExW(exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                         nullptr, GetModuleHandleW(nullptr), nullptr);
}

HWND CreateControl(const ControlSpec& description, HWND parent) {
  const std::wstring caption = platform::WideFromAnsi(description.caption);
  switch (description.kind) {
    case Kind::Panel:
      return Child(WC_STATICW, L"", 0, 0, parent);
    case Kind::Notebook:
      return Child(WC_TABCONTROLW, L"", WS_CLIPSIBLINGS, 0, parent);
    // The page is a child of the tab control, so its position is relative to that control. Its
    // caption goes on the tab, which BuildControls inserts.
    case Kind::TabSheet:
      return Child(WC_STATICW, L"", 0, 0, parent);
    case Kind::GroupBox:
      return Child(WC_BUTTONW, caption, BS_GROUPBOX, 0, parent);
    case Kind::Label:
      // SS_NOPREFIX shows an ampersand in the caption as it is instead of underlining the next
      // character.
      return Child(WC_STATICW, caption, SS_LEFT | SS_NOPREFIX, 0, parent);
    case Kind::Edit:
      return Child(WC_EDITW, caption, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, parent);
    case Kind::CheckBox:
      return Child(WC_BUTTONW, caption, WS_TABSTOP | BS_AUTOCHECKBOX, 0, parent);
    case Kind::RadioButton:
      return Child(WC_BUTTONW, caption, WS_TABSTOP | BS_AUTORADIOBUTTON, 0, parent);
    case Kind::BitButton: {
      HWND button = Child(WC_BUTTONW, caption, WS_TABSTOP | BS_PUSHBUTTON, 0, parent);
      const HICON glyph =
          win32::CreateIconOf(win32::ButtonGlyph(description.picture, true), kGlyphSize, kGlyphSize);
      SendMessageW(button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(glyph));
      return button;
    }
    case Kind::ColorPanel:
      return Child(WC_STATICW, L"", SS_NOTIFY, WS_EX_DLGMODALFRAME, parent);
    case Kind::Picture: {
      HWND picture = Child(WC_STATICW, L"", SS_ICON, 0, parent);
      const HICON icon = win32::CreateIconOf(win32::Picture(description.picture), kPictureSize, kPictureSize);
      SendMessageW(picture, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
      return picture;
    }
  }
  // Reached only by a kind outside the cases above; the caller still gets a control to place.
  return Child(WC_STATICW, L"", 0, 0, parent);
}

// Labels fit their caption in their font, as the form description wants.
SIZE CaptionSize(HWND label, HFONT font) {
  const int length = GetWindowTextLengthW(label);
  // The length leaves out the terminating null, which GetWindowTextW also writes: a caption of 4
  // characters needs a buffer of 5, while only 4 are measured.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  GetWindowTextW(label, text.data(), length + 1);
  HDC context = GetDC(label);
  // A device context does not take on the control's WM_SETFONT font, so the font is selected for
  // measuring and the previous one put back before release.
  const HGDIOBJ previous = SelectObject(context, font);
  SIZE size{};
  GetTextExtentPoint32W(context, text.c_str(), length, &size);
  SelectObject(context, previous);
  ReleaseDC(label, context);
  return size;
}

void BuildControls(HWND window, win32::DialogFonts& fonts) {
  const toolkit::FormSpec& form = setup1::PagesDlgFormSpec();
  std::map<std::string, HWND> byName;
  bool firstPage = true;
  for (const ControlSpec& description : setup1::PagesDlgControlSpecs()) {
    // A parent must come before its children in the list: at() throws for a name not filed yet.
    const HWND parent = description.parent.empty() ? window : byName.at(description.parent);
    const HWND control = CreateControl(description, parent);
    const HFONT font = fonts.Font(description.font.family.empty() ? form.font : description.font);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    int width = description.bounds.width;
    int height = description.bounds.height;
    if (description.kind == Kind::Label) {
      const SIZE size = CaptionSize(control, font);
      width = size.cx;
      height = size.cy;
    }
    if (description.kind == Kind::TabSheet) {
      TCITEMW item{};
      item.mask = TCIF_TEXT;
      std::wstring caption = platform::WideFromAnsi(description.caption);
      item.pszText = caption.data();
      // The count before insertion is the index just past the last tab, so pages are appended in
      // list order: 0, then 1, and so on.
      const LRESULT count = SendMessageW(parent, TCM_GETITEMCOUNT, 0, 0);
      SendMessageW(parent, TCM_INSERTITEMW, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(&item));
      RECT display{};
      GetClientRect(parent, &display);
      // FALSE turns the control's whole client area into the part left for a page. It comes after
      // the insertion, so that the tab row is there to be allowed for.
      SendMessageW(parent, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
      SetWindowPos(control, nullptr, display.left, display.top, display.right - display.left,
                   display.bottom - display.top, SWP_NOZORDER);
      // Pages of a notebook share the same area and are created visible, so those after the first
      // are hidden. The flag covers the whole form, not each notebook.
      if (!firstPage) ShowWindow(control, SW_HIDE);
      firstPage = false;
    } else {
      SetWindowPos(control, nullptr, description.bounds.left, description.bounds.top, width, height,
                   SWP_NOZORDER);
    }
    byName[description.name] = control;
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&classes);

  WNDCLASSEXW windowClass{};
  // A system colour passed as a class brush is its index plus one, which keeps zero free to mean
  // no brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kWindowClass;
  windowClass.hIcon = win32::CreateIconOf(win32::Picture("app_icon"), kPictureSize, kPictureSize);
  const HWND window = bench::CreateDialogSizedWindow(instance, windowClass);
  // Declared here rather than in BuildControls so that it outlives the message loop: WM_SETFONT
  // gives a control the handle to draw with, not ownership of it.
  win32::DialogFonts fonts;
  BuildControls(window, fonts);
  ShowWindow(window, showCommand);

  return bench::RunMessageLoop();
}
