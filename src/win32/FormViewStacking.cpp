// The stacking order of a build's controls: the frames beneath what they hold, and each edit just
// after the label that names it, which is where screen readers look for that name.

#include "toolkit/FormRows.h"
#include "win32/FormView.h"

namespace win32 {
namespace {

using toolkit::Control;
using toolkit::Kind;

}  // namespace

void FormView::StackForScreenReaders(const std::vector<const Control*>& controls) {
  constexpr UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  for (const Control* control : controls) {
    if (control->GetKind() == Kind::Notebook || control->GetKind() == Kind::GroupBox)
      SetWindowPos(WindowOf(*control), HWND_BOTTOM, 0, 0, 0, 0, keep);
  }
  for (const Control* control : controls) {
    // Screen readers name an edit by the static text that comes just before it in the z-order.
    if (control->GetKind() != Kind::Edit) continue;
    if (const Control* label = toolkit::RowLabel(*control))
      SetWindowPos(WindowOf(*control), WindowOf(*label), 0, 0, 0, 0, keep);
  }
}

}  // namespace win32
