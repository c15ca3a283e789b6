#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace toolkit {

enum class Kind {
  Panel,
  Notebook,  // a page control; its children are tab sheets, its tabs take the focus
  TabSheet,
  GroupBox,
  Label,
  Edit,
  CheckBox,
  RadioButton,
  BitButton,
  ColorPanel,  // a raised panel showing a colour; clicks run its handler without taking the focus
  Picture,
};

// Pixels at 96 dots per inch, relative to the parent's client area.
struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// An empty family means the dialog's own font.
struct FontSpec {
  std::string family;
  int pointSize = 8;
  bool bold = false;
  bool western = false;  // the Western (ANSI) character set, where a window system has character sets
};

// One row of a form description.
struct ControlSpec {
  std::string name;
  Kind kind = Kind::Panel;
  std::string parent;  // empty: a child of the form itself
  Bounds bounds;
  std::string caption;  // caption, tab text, or an edit's initial text
  int tabOrder = -1;    // position among the parent's children; -1 for none
  int maxLength = 0;    // edits: the most characters the user can type; 0 for no limit
  std::string picture;  // bitmap buttons and pictures: which picture to show
  FontSpec font;
};

// Handler slots. A check box, radio button, bitmap button or colour panel has a click event;
// an edit has exit and key events; containers have enter events; a notebook has a change event.
struct Events {
  std::function<void()> enter;
  std::function<void()> exit;
  std::function<void()> click;
  std::function<void()> change;
  std::function<void(char&)> keyPress;
};

class Control {
 public:
  Control(ControlSpec description, Control* parent);

  const ControlSpec& Description() const { return spec_; }
  const std::string& Name() const { return spec_.name; }
  Kind GetKind() const { return spec_.kind; }
  Control* Parent() const { return parent_; }
  const std::vector<Control*>& Children() const { return children_; }

  // The caption of a label, button, check box, group box or tab; the text of an edit.
  const std::string& Text() const { return text_; }
  bool Enabled() const { return enabled_; }
  // A control of a disabled container takes no input either, and is shown disabled with it.
  bool EnabledWithItsParents() const;
  bool Checked() const { return checked_; }
  // Empty until set: the toolkit's button-face colour. Red in the lowest byte.
  std::optional<std::uint32_t> Color() const { return color_; }

  bool Contains(const Control& other) const;  // itself or a descendant
  bool TakesTabStop() const;                  // the kind's own rule, ignoring visibility

  Events events;

 private:
  friend class Form;

  ControlSpec spec_;
  Control* parent_;
  std::vector<Control*> children_;
  std::string text_;
  bool enabled_ = true;
  bool checked_ = false;
  std::optional<std::uint32_t> color_;
  Control* activePage_ = nullptr;  // notebooks only
};

}  // namespace toolkit
