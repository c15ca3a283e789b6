/*
 * Answers questions about one control by walking its parent links or switching on its kind; the
 * state it reads is changed by Form, its friend.
 */
#include "toolkit/Control.h"

#include <utility>

namespace toolkit {

// The text comes from spec_.caption, since the parameter has been moved from by then. This relies
// on spec_ being declared before text_.
Control::Control(ControlSpec description, Control* parent)
    : spec_(std::move(description)), parent_(parent), text_(spec_.caption) {}

bool Control::Contains(const Control& other) const {
  for (const Control* c = &other; c != nullptr; c = c->parent_) {
    if (c == this) return true;
  }
  return false;
}

bool Control::EnabledWithItsParents() const {
  for (const Control* c = this; c != nullptr; c = c->parent_) {
    if (!c->enabled_) return false;
  }
  return true;
}

bool Control::TakesTabStop() const {
  switch (spec_.kind) {
    case Kind::Edit:
    case Kind::CheckBox:
    case Kind::BitButton:
    case Kind::Notebook:
      return true;
    case Kind::RadioButton:
      return checked_;  // only the checked button of a group is a tab stop
    default:
      return false;
  }
}

}  // namespace toolkit
