#include "toolkit/KeyStroke.h"

namespace toolkit {

// Alt and the system key belong to the window system; in an edit, Space is typed and the arrows
// move the cursor.
std::optional<Key> DialogKey(const KeyStroke& stroke, bool inEdit) {
  const bool systemChord = stroke.alt || stroke.system;
  switch (stroke.code) {
    case KeyCode::Tab:
      if (systemChord) return std::nullopt;
      if (stroke.ctrl) return stroke.shift ? Key::CtrlShiftTab : Key::CtrlTab;
      return stroke.shift ? Key::ShiftTab : Key::Tab;
    case KeyCode::Enter:
      if (systemChord || stroke.ctrl) return std::nullopt;
      return Key::Enter;
    case KeyCode::Escape:
      return Key::Escape;
    case KeyCode::Space:
      if (systemChord || stroke.ctrl || inEdit) return std::nullopt;
      return Key::Space;
    case KeyCode::Left:
      return inEdit ? std::nullopt : std::optional(Key::Left);
    case KeyCode::Right:
      return inEdit ? std::nullopt : std::optional(Key::Right);
    case KeyCode::Up:
      return inEdit ? std::nullopt : std::optional(Key::Up);
    case KeyCode::Down:
      return inEdit ? std::nullopt : std::optional(Key::Down);
    case KeyCode::Other:
      break;
  }
  return std::nullopt;
}

}  // namespace toolkit
