#pragma once

#include <optional>

#include "toolkit/Form.h"

namespace toolkit {

// The keys a view tells apart; everything else is Other. A view reports Shift+Tab as Tab with Shift.
enum class KeyCode { Tab, Enter, Escape, Space, Left, Right, Up, Down, Other };

// One key going down or coming up, as any window system reports it.
struct KeyStroke {
  KeyCode code = KeyCode::Other;
  bool down = true;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool system = false;  // the Windows or Meta key
  bool autoRepeat = false;
};

// The model's key for a key going down, if it is one of the dialog's; `inEdit` when the focus is
// in an edit.
std::optional<Key> DialogKey(const KeyStroke& stroke, bool inEdit);

}  // namespace toolkit
