#pragma once

#include <string>

#include "toolkit/Control.h"

namespace qt {

// What a screen reader calls a control that takes input. An edit or a colour panel is named by
// the label on its row; so is a button on a colour row, whose own caption ("Change") would not
// tell the rows apart; check boxes, radio buttons and other buttons by their caption. Empty for
// controls that take no input or have no such label.
std::string AccessibleName(const toolkit::Control& control);

}  // namespace qt
