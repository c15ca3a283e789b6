// What screen readers read of each control: the names of the one naming rule both views follow,
// and a colour panel's colour as its value. Nothing of it is seen.

#include "platform/win32/AnsiText.h"
#include "toolkit/AccessibleNames.h"
#include "win32/FormView.h"
#include "win32/NativeKinds.h"

namespace win32 {

void FormView::NameForScreenReaders(const toolkit::Control& control) {
  const std::string name = toolkit::AccessibleName(control);
  if (name.empty()) return;
  const HWND window = WindowOf(control);
  switch (NativeKindOf(control.GetKind()).namedBy) {
    case NamedBy::WindowText:
      SetWindowTextW(window, platform::WideFromAnsi(name).c_str());
      break;
    case NamedBy::Annotation:
      annotations_.SetName(window, platform::WideFromAnsi(name));
      break;
    case NamedBy::Nothing:
      break;
  }
}

void FormView::ShowColorValue(const toolkit::Control& panel) {
  annotations_.SetValue(WindowOf(panel), platform::WideFromAnsi(toolkit::AccessibleDescription(panel)));
}

}  // namespace win32
