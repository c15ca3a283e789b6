#pragma once

#include <string>

#include "toolkit/Control.h"

namespace toolkit {

// What a screen reader calls a control that takes input. An edit or a colour panel is named by
// the label on its row; a button on a colour row by its caption and that label ("Change Text
// color"), since its caption alone would not tell the rows apart; check boxes, radio buttons and
// other buttons by their caption; a picture by the caption of the group box it lies in ("ZOK Setup
// About"). Empty for controls that take no input or have no such label.
std::string AccessibleName(const Control& control);

// What a screen reader adds about a control's state: a colour panel's colour as "#rrggbb" once it
// has one. Empty for every other control.
std::string AccessibleDescription(const Control& control);

}  // namespace toolkit
