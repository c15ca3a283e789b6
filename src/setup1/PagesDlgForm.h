#pragma once

#include <span>

#include "toolkit/Control.h"
#include "toolkit/Form.h"

namespace setup1 {

// The settings dialog window: caption, client size and font.
const toolkit::FormSpec& PagesDlgFormSpec();

// Every control of the settings dialog in creation order, each parent before its children.
std::span<const toolkit::ControlSpec> PagesDlgControlSpecs();

// The settings dialog's form, built from its rows: every control exists once the constructor
// has run. The dialog derives from it, so the dialog's references to its controls bind to
// controls that are already there.
class PagesDlgForm : public toolkit::Form {
 protected:
  explicit PagesDlgForm(toolkit::Host& host);
};

}  // namespace setup1
