#pragma once

#include <span>

#include "toolkit/Control.h"
#include "toolkit/Form.h"

namespace setup1 {

// The settings dialog window: caption, client size and font.
const toolkit::FormSpec& PagesDlgFormSpec();

// Every control of the settings dialog in creation order, each parent before its children.
std::span<const toolkit::ControlSpec> PagesDlgControlSpecs();

}  // namespace setup1
