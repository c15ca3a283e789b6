/*
 * Compares layout bounds only, so a label is found for a control without asking any window.
 */
#include "toolkit/FormRows.h"

namespace toolkit {

bool OnRowOf(const Control& other, const Control& control) {
  const int top = other.Description().bounds.top;
  const Bounds& row = control.Description().bounds;
  // The range is half-open: for a row at top 40 with height 20, tops 40 to 59 match and 60 does
  // not.
  return top >= row.top && top < row.top + row.height;
}

const Control* RowLabel(const Control& control) {
  if (control.Parent() == nullptr) return nullptr;
  const Control* nearest = nullptr;
  for (const Control* sibling : control.Parent()->Children()) {
    if (sibling->GetKind() != Kind::Label || !OnRowOf(*sibling, control)) continue;
    const int left = sibling->Description().bounds.left;
    if (left >= control.Description().bounds.left) continue;
    if (nearest == nullptr || left > nearest->Description().bounds.left) nearest = sibling;
  }
  return nearest;
}

}  // namespace toolkit
