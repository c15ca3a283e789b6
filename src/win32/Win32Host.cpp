#include "win32/Win32Host.h"

#include <utility>

#include "rules/ColorText.h"
#include "win32/CommonDialogs.h"
#include "win32/OpenFileDialog.h"
#include "win32/ProgramMessageBox.h"

namespace win32 {

Win32Host::Win32Host(std::string applicationTitle) : applicationTitle_(std::move(applicationTitle)) {
  // The program never sets custom colours: the dialog's boxes start out empty, that is white.
  customColors_.fill(RGB(255, 255, 255));
}

platform::BoxResult Win32Host::ShowMessage(platform::BoxKind kind, const std::string& text) {
  return ShowProgramMessage(window_, kind, text, applicationTitle_);
}

toolkit::OpenResult Win32Host::RunOpenDialog(toolkit::OpenDialog& dialog) {
  return RunOpenFileDialog(window_, dialog);
}

bool Win32Host::RunColorDialog(toolkit::ColorDialog& dialog) {
  // The dialog works on a copy of the custom colours, which are kept only when it closes with OK.
  std::array<COLORREF, 16> custom = customColors_;
  CHOOSECOLORW picker{};
  picker.lStructSize = sizeof(picker);
  picker.hwndOwner = window_;
  // The model keeps red in the lowest byte, as a COLORREF does; its top byte is no colour channel.
  picker.rgbResult = static_cast<COLORREF>(rules::ColorChannels(dialog.color));
  picker.lpCustColors = custom.data();
  picker.Flags = CC_RGBINIT;  // the basic form, preselecting the kept colour
  if (!RunChooseColor(picker)) return false;
  dialog.color = rules::ColorChannels(static_cast<std::uint32_t>(picker.rgbResult));
  customColors_ = custom;
  return true;
}

void Win32Host::QuitEventLoop() {
  // The loop sees the quit message once the running handler has returned to it.
  PostQuitMessage(0);
}

}  // namespace win32
