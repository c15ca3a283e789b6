#pragma once

#include "toolkit/Control.h"

namespace win32 {

inline bool IsEdit(const toolkit::Control* control) {
  return control != nullptr && control->GetKind() == toolkit::Kind::Edit;
}

// A control of a disabled container takes no input either; its window is disabled with it.
inline bool EnabledWithItsParents(const toolkit::Control& control) {
  for (const toolkit::Control* c = &control; c != nullptr; c = c->Parent()) {
    if (!c->Enabled()) return false;
  }
  return true;
}

}  // namespace win32
