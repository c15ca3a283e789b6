/*
 * Runs a tree of controls in response to code and user input. The user entry points turn presses,
 * keys and typed characters into focus moves, arming and clicks, and these run the handlers stored
 * on the controls and notify the observers. A focus move runs through activeChain_, the path from
 * a top-level control down to the focused one. Handlers run in the middle of these operations and
 * may move the focus or show a box themselves, so the code compares moveSequence_, the modal count
 * and the focused control before it goes on.
 */
#include "toolkit/Form.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "toolkit/TypingLimit.h"

namespace toolkit {

namespace {

bool IsPressable(Kind kind) {
  return kind == Kind::CheckBox || kind == Kind::RadioButton || kind == Kind::BitButton;
}

// Children in the order Tab visits them: by tab order, ties in creation order.
std::vector<Control*> InTabOrder(const std::vector<Control*>& children) {
  std::vector<Control*> ordered = children;
  // The sort has to be stable to keep ties in creation order. Controls with no tab order carry -1
  // and so come before those that have one.
  std::stable_sort(ordered.begin(), ordered.end(), [](const Control* a, const Control* b) {
    return a->Description().tabOrder < b->Description().tabOrder;
  });
  return ordered;
}

void PreOrder(const std::vector<Control*>& children, std::vector<Control*>& out) {
  // A container comes right before its own children, so the list reads as the full Tab sequence,
  // hidden and disabled controls included; NextTabStop filters those out.
  for (Control* child : InTabOrder(children)) {
    out.push_back(child);
    PreOrder(child->Children(), out);
  }
}

}  // namespace

// A box or dialog coming up between a press and its release cancels the click: the control held is
// let go at once rather than left pushed in under it.
Form::Form(FormSpec description, Host& host)
    : spec_(std::move(description)), host_(host, [this] { Arm(nullptr, false); }) {}

Form::~Form() = default;

// Throws through Find when the named parent does not exist yet. The returned reference stays valid
// as more controls are added, because controls_ holds pointers and growing it does not move the
// controls themselves.
Control& Form::Add(const ControlSpec& description) {
  Control* parent = description.parent.empty() ? nullptr : &Find(description.parent);
  auto control = std::make_unique<Control>(description, parent);
  Control& added = *control;
  controls_.push_back(std::move(control));
  if (parent != nullptr) {
    parent->children_.push_back(&added);
    // The first sheet added to a notebook becomes its active page, without a notification.
    if (description.kind == Kind::TabSheet && parent->activePage_ == nullptr) parent->activePage_ = &added;
  } else {
    topLevel_.push_back(&added);
  }
  return added;
}

Control& Form::Find(std::string_view name) const {
  for (const auto& control : controls_) {
    if (control->Name() == name) return *control;
  }
  throw std::out_of_range("no control named " + std::string(name));
}

// --- operations from code ---

void Form::SetText(Control& control, std::string text) {
  if (control.text_ == text) return;
  control.text_ = std::move(text);
  Notify(control, Change::Text);
}

void Form::SetEnabled(Control& control, bool enabled) {
  if (control.enabled_ == enabled) return;
  control.enabled_ = enabled;
  Notify(control, Change::Enabled);
}

void Form::SetChecked(Control& control, bool checked) {
  // Also ends recursion: the new state is stored before the click handler runs, so a handler that
  // sets the same state again returns here.
  if (control.checked_ == checked) return;
  if (control.GetKind() == Kind::RadioButton && checked && control.parent_ != nullptr) {
    // Siblings are cleared before this button is set, so an observer sees at most one checked
    // button in the group.
    for (Control* sibling : control.parent_->children_) {
      if (sibling != &control && sibling->GetKind() == Kind::RadioButton && sibling->checked_) {
        sibling->checked_ = false;
        Notify(*sibling, Change::Checked);
      }
    }
  }
  control.checked_ = checked;
  Notify(control, Change::Checked);
  // A radio button announces only becoming checked; a check box every change.
  const bool raisesClick = control.GetKind() == Kind::CheckBox || checked;
  if (raisesClick && control.events.click) control.events.click();
}

void Form::SetColor(Control& control, std::uint32_t color) {
  control.color_ = color;
  Notify(control, Change::Color);
}

// Leaves the focus where it is. UserChangePage moves it to the notebook before it comes here.
void Form::SetActivePage(Control& tabSheet) {
  Control* notebook = tabSheet.parent_;
  assert(tabSheet.GetKind() == Kind::TabSheet && notebook != nullptr);
  if (notebook->activePage_ == &tabSheet) return;
  notebook->activePage_ = &tabSheet;
  Notify(*notebook, Change::ActivePage);
}

Control& Form::ActivePage(const Control& notebook) const {
  assert(notebook.activePage_ != nullptr);
  return *notebook.activePage_;
}

void Form::SetFocus(Control& target) {
  assert(CanFocus(target) && "focus moved to a hidden or disabled control");
  if (armed_ != nullptr && armed_ != &target) Arm(nullptr, false);  // the press lost its control
  // Each move takes its own number. If a handler below calls SetFocus, say raising the number from
  // 5 to 6, this call sees that 6 is not its 5 and stops, leaving the chain as the inner move
  // built it.
  const std::uint64_t move = ++moveSequence_;

  // Leave every entered control that does not contain the target, innermost first.
  while (!activeChain_.empty() && !activeChain_.back()->Contains(target)) {
    Control* leaving = activeChain_.back();
    // Popped before its exit handler runs, so a handler that moves the focus does not set off the
    // same exit again. While it runs, Focused() gives the enclosing container.
    activeChain_.pop_back();
    if (leaving->events.exit) {
      leaving->events.exit();
      if (moveSequence_ != move) return;  // a newer move won
    }
  }

  // What is left is a prefix of the path down to the target: enter the rest, outermost first.
  std::vector<Control*> path;
  for (Control* c = &target; c != nullptr; c = c->parent_) path.push_back(c);
  std::reverse(path.begin(), path.end());
  // Containers shared by the old and new place are neither left nor entered again. Going from an
  // edit in one group box to an edit in another on the same sheet leaves the edit and its box,
  // keeps notebook and sheet, and enters the new box and edit.
  for (std::size_t i = activeChain_.size(); i < path.size(); ++i) {
    Control* entering = path[i];
    activeChain_.push_back(entering);
    if (entering->events.enter) {
      entering->events.enter();
      if (moveSequence_ != move) return;
    }
  }
  Notify(target, Change::Focus);
}

Control* Form::Focused() const {
  return activeChain_.empty() ? nullptr : activeChain_.back();
}

bool Form::IsVisible(const Control& control) const {
  for (const Control* c = &control; c != nullptr; c = c->parent_) {
    // Only an inactive tab sheet hides what lies in it; the walk goes up to the root, so nested
    // pages are covered too.
    if (c->GetKind() == Kind::TabSheet && c->parent_ != nullptr && c->parent_->activePage_ != c) return false;
  }
  return true;
}

bool Form::CanFocus(const Control& control) const {
  return control.EnabledWithItsParents() && IsVisible(control);
}

Control* Form::NextTabStop(bool forward) const {
  std::vector<Control*> all;
  PreOrder(topLevel_, all);
  const std::size_t count = all.size();
  if (count == 0) return nullptr;
  // Start from the focused control's place, which need not be a tab stop itself (a group box).
  const Control* focused = Focused();
  const auto at = std::find(all.begin(), all.end(), focused);
  // With nothing focused, the start lies one step before the first candidate: forward from count -
  // 1 wraps to 0, backward from 0 wraps to count - 1.
  std::size_t index =
      at == all.end() ? (forward ? count - 1 : 0) : static_cast<std::size_t>(at - all.begin());
  // Takes count steps, so the last candidate is the starting control itself; it is returned when
  // it is the only tab stop.
  for (std::size_t step = 0; step < count; ++step) {
    // Adding count before subtracting 1 keeps the unsigned index from wrapping below zero.
    index = forward ? (index + 1) % count : (index + count - 1) % count;
    Control* candidate = all[index];
    if (candidate->TakesTabStop() && CanFocus(*candidate)) return candidate;
  }
  return nullptr;
}

// --- user input ---

void Form::UserActivate() {
  if (activated_) return;
  activated_ = true;
  if (onActivate) onActivate();
}

void Form::UserPressDown(Control& control) {
  Arm(nullptr, false);
  if (!CanFocus(control)) return;
  // Read before the focus moves, because the exit handler of the field being left may show a box.
  const std::uint64_t modals = host_.ModalsShown();
  switch (control.GetKind()) {
    case Kind::ColorPanel:
      Arm(&control, false);  // a panel never takes the focus
      return;
    case Kind::Edit:
    case Kind::Notebook:
      if (Focused() != &control) SetFocus(control);
      return;
    default:
      break;
  }
  if (!IsPressable(control.GetKind())) return;
  if (Focused() != &control) SetFocus(control);
  // The field left behind took the focus back or had a box shown: the click is dropped.
  if (Focused() != &control || host_.ModalsShown() != modals) return;
  Arm(&control, false);
}

void Form::UserRelease(Control* over, bool windowActive) {
  if (armed_ == nullptr || armedByKey_) return;
  Control& control = *armed_;
  // Checked again at release, since the control may have been disabled, hidden or left since the
  // press. A colour panel never has the focus, so it is exempt from that test.
  const bool clicks = over == &control && windowActive && CanFocus(control) &&
                      (control.GetKind() == Kind::ColorPanel || Focused() == &control);
  // Let go before the click, so the handler runs with nothing armed.
  Arm(nullptr, false);
  if (clicks) Click(control);
}

void Form::UserDeactivate() {
  if (armed_ != nullptr && armedByKey_) Arm(nullptr, false);
}

void Form::UserClick(Control& control) {
  UserPressDown(control);
  UserRelease(&control);
}

void Form::Arm(Control* control, bool byKey) {
  // The new state is stored before observers are told, so one that asks Armed() gets the current
  // answer. Arming the same control again updates byKey but notifies nobody.
  Control* previous = std::exchange(armed_, control);
  armedByKey_ = byKey;
  if (previous == control) return;
  if (previous != nullptr) Notify(*previous, Change::Armed);
  if (control != nullptr) Notify(*control, Change::Armed);
}

void Form::Click(Control& control) {
  switch (control.GetKind()) {
    case Kind::CheckBox:
      // The handler runs inside SetChecked. Clicking a radio button that is already checked
      // therefore does nothing.
      SetChecked(control, !control.Checked());
      break;
    case Kind::RadioButton:
      SetChecked(control, true);
      break;
    case Kind::BitButton:
    case Kind::ColorPanel:
      if (control.events.click) control.events.click();
      break;
    default:
      break;
  }
}

void Form::UserKeyDown(Key key, bool autoRepeat) {
  Control* focused = Focused();
  const Kind kind = focused != nullptr ? focused->GetKind() : Kind::Panel;
  switch (key) {
    case Key::Tab:
    case Key::ShiftTab:
      if (Control* next = NextTabStop(key == Key::Tab)) SetFocus(*next);
      break;
    case Key::Enter:
      if (kind == Kind::Edit) {
        // Goes through UserType so that the edit's key handler sees the Enter key as a carriage
        // return.
        UserType("\r");
      } else if (kind == Kind::BitButton) {
        Click(*focused);
      }
      break;
    case Key::Space:
      if (kind == Kind::Edit) {
        UserType(" ");
      } else if (IsPressable(kind) && !autoRepeat) {
        Arm(focused, true);
      }
      break;
    case Key::Escape:
      break;  // the dialog has no cancel button
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down: {
      const int step = key == Key::Right || key == Key::Down ? 1 : -1;
      if (kind == Kind::RadioButton) {
        MoveRadioBy(*focused, step);
      } else if (kind == Kind::Notebook && (key == Key::Left || key == Key::Right)) {
        MovePageBy(step, false);
      }
      break;
    }
    case Key::CtrlTab:
    case Key::CtrlShiftTab:
      MovePageBy(key == Key::CtrlTab ? 1 : -1, true);
      break;
  }
}

void Form::UserKeyUp(Key key) {
  if (key != Key::Space || armed_ == nullptr || !armedByKey_) return;
  Control& control = *armed_;
  const bool clicks = Focused() == &control;
  Arm(nullptr, false);
  if (clicks) Click(control);
}

void Form::UserKey(Key key) {
  UserKeyDown(key);
  UserKeyUp(key);
}

void Form::UserType(std::string_view characters) {
  for (char typed : characters) {
    // Looked up anew for each character, because a key handler may move the focus: if it does so
    // on the carriage return in "12\r7", the 7 lands in the next edit.
    Control* edit = Focused();
    if (edit == nullptr || edit->GetKind() != Kind::Edit) return;
    // The handler gets a copy it may change; setting it to '\0' swallows the character.
    char character = typed;
    if (edit->events.keyPress) edit->events.keyPress(character);
    // The edit's own handling of the key, after its handler.
    if (character == '\r' || character == '\0') continue;
    // Read after the handler, so any text the handler set is what the character is added to.
    std::string text = edit->Text();
    if (character == '\b') {
      if (!text.empty()) text.pop_back();
    } else {
      text = LimitTypedText(text, text + character, static_cast<std::size_t>(edit->Description().maxLength));
    }
    SetText(*edit, std::move(text));
  }
}

// Runs no key handler and applies no typing limit; the text is taken as given.
void Form::UserEditText(std::string text) {
  Control* edit = Focused();
  if (edit == nullptr || edit->GetKind() != Kind::Edit) return;
  SetText(*edit, std::move(text));
}

void Form::UserPressTab(Control& tabSheet) {
  UserChangePage(tabSheet);
}

void Form::UserChangePage(Control& tabSheet) {
  Control& notebook = *tabSheet.parent_;
  // The tabs take the focus first, so the field being left is checked; if it refuses, the user stays.
  if (Focused() != &notebook) SetFocus(notebook);
  if (Focused() != &notebook) return;
  if (notebook.activePage_ == &tabSheet) return;
  SetActivePage(tabSheet);
  if (notebook.events.change) notebook.events.change();
}

void Form::MovePageBy(int step, bool wrap) {
  Control* focused = Focused();
  Control* notebook = nullptr;
  // The nearest notebook around the focus is used; failing that, the first one created.
  for (Control* c = focused; c != nullptr && notebook == nullptr; c = c->parent_) {
    if (c->GetKind() == Kind::Notebook) notebook = c;
  }
  if (notebook == nullptr) {
    for (const auto& control : controls_) {
      if (control->GetKind() == Kind::Notebook) {
        notebook = control.get();
        break;
      }
    }
  }
  if (notebook == nullptr || notebook->children_.empty() || !CanFocus(*notebook)) return;
  const auto& pages = notebook->children_;
  const int count = static_cast<int>(pages.size());
  const int current =
      static_cast<int>(std::find(pages.begin(), pages.end(), notebook->activePage_) - pages.begin());
  int next = current + step;
  if (next < 0 || next >= count) {
    if (!wrap) return;
    // With four pages, stepping on from page 3 gives 4, which becomes 0; stepping back from 0
    // gives -1, which becomes 3.
    next = (next + count) % count;
  }
  UserChangePage(*pages[static_cast<std::size_t>(next)]);
}

void Form::MoveRadioBy(Control& radio, int step) {
  if (radio.parent_ == nullptr) return;
  std::vector<Control*> group;
  for (Control* sibling : InTabOrder(radio.parent_->children_)) {
    if (sibling->GetKind() == Kind::RadioButton) group.push_back(sibling);
  }
  const auto count = static_cast<std::ptrdiff_t>(group.size());
  const std::ptrdiff_t from = std::find(group.begin(), group.end(), &radio) - group.begin();
  for (std::ptrdiff_t offset = 1; offset < count; ++offset) {
    // The remainder of a negative number is negative in C++, hence the second addition: in a group
    // of three, one step back from 0 gives -1, then 2. The offset stays below count, so the search
    // never returns to the starting button.
    Control& candidate = *group[static_cast<std::size_t>(((from + step * offset) % count + count) % count)];
    if (!CanFocus(candidate)) continue;
    const std::uint64_t modals = host_.ModalsShown();
    SetFocus(candidate);
    // As with the mouse, a box shown on the way or a focus taken elsewhere drops the click.
    if (Focused() == &candidate && host_.ModalsShown() == modals) Click(candidate);
    return;
  }
}

void Form::UserCloseRequest() {
  // The form closes unless the handler sets None; without a handler it closes.
  CloseAction action = CloseAction::Hide;
  if (onClose) onClose(action);
  if (action != CloseAction::None) host_.EndEventLoop();
}

void Form::Subscribe(Observer observer) {
  observers_.push_back(std::move(observer));
}

void Form::Notify(const Control& control, Change change) {
  // Observers run at once, in order of subscription. An observer must not subscribe another from
  // here, since growing the vector would invalidate this loop.
  for (const auto& observer : observers_) observer(control, change);
}

}  // namespace toolkit
