#pragma once

#include "toolkit/Control.h"

namespace toolkit {

// Labels size themselves to their caption, so a control lies on another's row when its top edge is
// within the other's height.
bool OnRowOf(const Control& other, const Control& control);

// The nearest label to the left of a control on its row: the text that names the control for a
// screen reader. Null when there is none.
const Control* RowLabel(const Control& control);

}  // namespace toolkit
