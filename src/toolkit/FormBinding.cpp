/*
 * Passes a view's input to the form and the form's changes to the display. Input methods check
 * that no model call is running, then go through Run, which marks the call as running and settles
 * the focus afterwards. Changes come back through the subscription made in ShowEverything and are
 * sorted by Show, often while Run is still inside the call. Tab pages are built on demand:
 * builtPages_ records them, and changes other than focus are dropped for controls on pages not in
 * it.
 */
#include "toolkit/FormBinding.h"

#include <algorithm>
#include <utility>

namespace toolkit {
namespace {

bool IsEdit(const Control* control) {
  return control != nullptr && control->GetKind() == Kind::Edit;
}

// Controls whose native widget would take an ampersand in their caption as an access key.
bool ShowsAccessKeys(Kind kind) {
  switch (kind) {
    case Kind::GroupBox:
    case Kind::CheckBox:
    case Kind::RadioButton:
    case Kind::BitButton:
    case Kind::TabSheet:
      return true;
    default:
      return false;
  }
}

}  // namespace

// self_ holds this binding's address and dies with it, so a notice arriving later finds its weak
// pointer expired and does nothing.
FormBinding::FormBinding(Form& form, FormDisplay& display)
    : form_(form), display_(display), self_(std::make_shared<FormBinding*>(this)) {}

template <typename Call>
void FormBinding::Run(Call&& call, const Control* clickedEdit) {
  // The destructor lowers the flag even when the call throws; otherwise all later input would be
  // refused. It sets false rather than the earlier value, so Run must not be nested: callers test
  // inModelCall_ first.
  struct InCall {
    explicit InCall(bool& flag) : flag_(flag) { flag_ = true; }
    ~InCall() { flag_ = false; }
    bool& flag_;
  };
  focusNotices_ = 0;
  {
    const InCall guard(inModelCall_);
    std::forward<Call>(call)();
  }
  ShowFocus();
  const Control* focused = form_.Focused();
  // Tabbing into an edit raises a focus notice and selects its text. A call without such a notice
  // leaves the user's selection alone, even with an edit focused.
  if (focusNotices_ > 0 && IsEdit(focused) && focused != clickedEdit) display_.SelectAll(*focused);
}

void FormBinding::ShowEverything() {
  ShowControlsOf(nullptr);
  ShowFocus();
  form_.Subscribe([weak = std::weak_ptr<FormBinding*>(self_)](const Control& control, Change change) {
    if (const auto self = weak.lock()) (*self)->Show(control, change);
  });
}

// Showing a notebook builds its active page, which comes back here for that page's controls, so
// nested notebooks are followed down.
void FormBinding::ShowControlsOf(const Control* page) {
  for (const auto& control : form_.Controls()) {
    if (PageOf(*control) == page) ShowState(*control);
  }
}

void FormBinding::ShowState(const Control& control) {
  ShowText(control);
  display_.ShowEnabled(control, control.EnabledWithItsParents());
  ShowChecked(control);
  if (control.GetKind() == Kind::ColorPanel) display_.ShowColor(control);
  ShowActivePage(control);
}

// The search starts at the parent, so a sheet is not its own page. For an edit on sheet B, whose
// notebook lies on sheet A, this gives B; for B it gives A; for A, null.
const Control* FormBinding::PageOf(const Control& control) {
  for (const Control* c = control.Parent(); c != nullptr; c = c->Parent()) {
    if (c->GetKind() == Kind::TabSheet) return c;
  }
  return nullptr;
}

bool FormBinding::PageBuilt(const Control& page) const {
  return std::find(builtPages_.begin(), builtPages_.end(), &page) != builtPages_.end();
}

bool FormBinding::Built(const Control& control) const {
  for (const Control* page = PageOf(control); page != nullptr; page = PageOf(*page)) {
    if (!PageBuilt(*page)) return false;
  }
  return true;
}

void FormBinding::BuildPagesHolding(const Control& control) {
  const Control* page = PageOf(control);
  if (page == nullptr || PageBuilt(*page)) return;  // every lookup of a widget comes here
  BuildPagesHolding(*page);                         // outermost first
  Build(*page);
}

void FormBinding::Build(const Control& page) {
  // Building an outer page may already have built this one as its notebook's active page, after
  // the caller looked.
  if (PageBuilt(page)) return;
  // Marked first: the view's lookups while it builds find the page built.
  builtPages_.push_back(&page);
  display_.BuildPage(page);
  ShowControlsOf(&page);
}

void FormBinding::ShowFocus() {
  const Control* focused = form_.Focused();
  if (focused != nullptr) BuildPagesHolding(*focused);
  display_.ShowFocus(focused);
}

void FormBinding::Show(const Control& control, Change change) {
  // A control on a page not built yet is shown as the model has it when the page is built.
  if (change != Change::Focus && !Built(control)) return;
  switch (change) {
    case Change::Text:
      ShowText(control);
      break;
    case Change::Enabled:
      ShowEnabledFrom(control);
      break;
    case Change::Checked:
      ShowChecked(control);
      break;
    case Change::Color:
      if (control.GetKind() == Kind::ColorPanel) display_.ShowColor(control);
      break;
    case Change::Armed:
      display_.ShowArmed(control, form_.Armed() == &control);
      break;
    case Change::ActivePage:
      ShowActivePage(control);
      break;
    case Change::Focus:
      ++focusNotices_;
      ShowFocus();
      break;
  }
}

void FormBinding::ShowText(const Control& control) {
  if (&control == typedNotHeld_) {
    // Without this return, the notice of the placeholder would overwrite what the user typed.
    if (control.Text() == kTextNotHeld) return;  // the user's own text stays until the model sets one
    typedNotHeld_ = nullptr;
  }
  if (ShowsText(control.GetKind())) display_.ShowText(control, ShownText(control));
}

// A parent's state decides its children's too, so the whole subtree is shown again. Branches not
// built are skipped and get their state when built.
void FormBinding::ShowEnabledFrom(const Control& control) {
  display_.ShowEnabled(control, control.EnabledWithItsParents());
  for (const Control* child : control.Children()) {
    if (Built(*child)) ShowEnabledFrom(*child);
  }
}

void FormBinding::ShowChecked(const Control& control) {
  if (control.GetKind() == Kind::CheckBox || control.GetKind() == Kind::RadioButton)
    display_.ShowChecked(control, control.Checked());
}

void FormBinding::ShowActivePage(const Control& notebook) {
  if (notebook.GetKind() != Kind::Notebook || notebook.Children().empty()) return;
  const Control& page = form_.ActivePage(notebook);
  // Built before the display switches to it, so its widgets exist and are filled by then.
  Build(page);
  display_.ShowActivePage(notebook, page);
}

bool FormBinding::ShowsText(Kind kind) {
  return ShowsAccessKeys(kind) || kind == Kind::Label || kind == Kind::Edit;
}

// "Save & Exit" on a check box becomes "Save && Exit", which the widget draws as one ampersand; a
// label or an edit gets its text unchanged.
std::string FormBinding::ShownText(const Control& control) {
  if (!ShowsAccessKeys(control.GetKind())) return control.Text();
  std::string shown;
  for (char c : control.Text()) {
    shown += c;
    if (c == '&') shown += '&';
  }
  return shown;
}

void FormBinding::Activate() {
  // An activation refused during a model call leaves activated_ false, so the next one still runs
  // the form's activation.
  if (activated_ || inModelCall_) return;
  activated_ = true;
  Run([this] { form_.UserActivate(); });
}

void FormBinding::Deactivate() {
  // Inside a model call the box that took the window away has already cancelled the press.
  if (!inModelCall_) Run([this] { form_.UserDeactivate(); });
}

void FormBinding::CloseRequest() {
  if (!inModelCall_) Run([this] { form_.UserCloseRequest(); });
}

bool FormBinding::Stroke(const KeyStroke& stroke, const Control* receiver) {
  if (inModelCall_) return false;
  // Taken from the model's focus, not from the receiver: with an edit focused, Space and the
  // arrows are no dialog keys and reach the return at the end.
  const bool inEdit = IsEdit(form_.Focused());
  if (stroke.down) {
    if (const std::optional<Key> key = DialogKey(stroke, inEdit)) {
      Run([this, key = *key, repeated = stroke.autoRepeat] { form_.UserKeyDown(key, repeated); });
      return false;
    }
  } else if (stroke.code == KeyCode::Space && !stroke.autoRepeat) {
    // Whatever is held and wherever the focus is now: Space may have pushed a button in before.
    // A held key's repeats come up marked; only the last release lets go.
    Run([this] { form_.UserKeyUp(Key::Space); });
  }
  return FollowsMouse(receiver);
}

bool FormBinding::Press(Control& control) {
  if (inModelCall_) return false;
  if (IsEdit(&control)) {
    Run([this, &control] { form_.UserPressDown(control); }, &control);
    // Asked after the call, since the model decides whether the focus moves; if it stayed
    // elsewhere, the native edit must not see the click.
    return form_.Focused() == &control;
  }
  // The click, if any, comes with the release.
  Run([this, &control] { form_.UserPressDown(control); });
  return false;
}

void FormBinding::PressTab(Control& notebook, Control& page) {
  if (inModelCall_) return;
  if (&page == &form_.ActivePage(notebook)) {
    Run([this, &notebook] { form_.UserPressDown(notebook); });
  } else {
    Run([this, &page] { form_.UserPressTab(page); });
  }
}

void FormBinding::Release(Control* over, bool windowActive) {
  if (form_.Armed() != nullptr && !inModelCall_)
    Run([this, over, windowActive] { form_.UserRelease(over, windowActive); });
}

void FormBinding::Edited(Control& edit, const std::optional<std::string>& text) {
  if (form_.Focused() == &edit && !inModelCall_) {
    // Set before the call, because a text notice raised inside it already goes through ShowText,
    // which consults this mark.
    typedNotHeld_ = text ? nullptr : &edit;
    Run([this, &text] { form_.UserEditText(text.value_or(kTextNotHeld)); });
  }
  // Runs for refused edits as well, putting the model's text back over what was typed into an edit
  // that is not focused or during a model call.
  ShowText(edit);
}

bool FormBinding::FollowsMouse(const Control* control) const {
  return IsEdit(control) && form_.Focused() == control;
}

}  // namespace toolkit
