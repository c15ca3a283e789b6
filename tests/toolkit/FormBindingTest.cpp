#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "TestForm.h"
#include "toolkit/FormBinding.h"

namespace toolkit_test {
namespace {

using Log = std::vector<std::string>;

// A view without a window: every "show" the binding asks for, written down. Like a real view it
// has no widget for a control whose page is not built: a show of one is written to `unbuilt`, and
// so is a page built twice.
class RecordingDisplay final : public FormDisplay {
 public:
  void BuildPage(const Control& page) override {
    Check(page);
    if (std::find(built_.begin(), built_.end(), &page) != built_.end())
      unbuilt.push_back("again:" + page.Name());
    built_.push_back(&page);
    shows.push_back("build:" + page.Name());
  }
  void ShowText(const Control& control, const std::string& shown) override {
    Record(control, "text:" + control.Name() + "=" + shown);
  }
  void ShowEnabled(const Control& control, bool enabled) override {
    Record(control, "enabled:" + control.Name() + "=" + (enabled ? "1" : "0"));
  }
  void ShowChecked(const Control& control, bool checked) override {
    Record(control, "checked:" + control.Name() + "=" + (checked ? "1" : "0"));
  }
  void ShowColor(const Control& panel) override { Record(panel, "color:" + panel.Name()); }
  void ShowArmed(const Control& control, bool armed) override {
    Record(control, "armed:" + control.Name() + "=" + (armed ? "1" : "0"));
  }
  void ShowActivePage(const Control& notebook, const Control& page) override {
    Check(page);
    Record(notebook, "page:" + notebook.Name() + "=" + page.Name());
  }
  void ShowFocus(const Control* focused) override {
    if (focused != nullptr) Check(*focused);
    shows.push_back("focus:" + (focused != nullptr ? focused->Name() : std::string("-")));
  }
  void SelectAll(const Control& edit) override { Record(edit, "select:" + edit.Name()); }

  // Empties the log while returning it, so a later Take or Saw covers only what was shown since.
  Log Take() { return std::exchange(shows, {}); }
  // Compares whole entries and leaves the log alone, so several checks can follow one action.
  // Entries from earlier actions stay visible until the next Take.
  bool Saw(const std::string& show) const {
    return std::find(shows.begin(), shows.end(), show) != shows.end();
  }

  Log shows;
  Log unbuilt;

 private:
  void Record(const Control& control, std::string show) {
    Check(control);
    shows.push_back(std::move(show));
  }
  void Check(const Control& control) {
    if (const Control* page = FormBinding::PageOf(control);
        page != nullptr && std::find(built_.begin(), built_.end(), page) == built_.end())
      unbuilt.push_back(control.Name());
  }

  std::vector<const Control*> built_;
};

// Gives the tests an activated window with the focus in Edit1. The binding holds on to the form
// and the display, so it is declared after them: it is built last and destroyed first.
class FormBindingTest : public ::testing::Test {
 protected:
  // Both logs are emptied last, so that a test sees nothing of the shows and enter handlers that
  // the setup itself causes.
  void SetUp() override {
    binding.ShowEverything();
    binding.Activate();
    form.SetFocus(form["Edit1"]);
    form.TakeLog();
    display.Take();
  }
  // A key going down with no modifier. Tests that need a release, a repeat or a modifier spell out
  // the whole stroke.
  KeyStroke Down(KeyCode code) const { return {.code = code}; }
  // Takes the form's whole log and keeps the entries that start with "click:". Focus entries are
  // thrown away with it, and a second call reports only newer clicks.
  Log Clicks() {
    Log clicks;
    for (std::string& entry : form.TakeLog()) {
      if (entry.rfind("click:", 0) == 0) clicks.push_back(std::move(entry));
    }
    return clicks;
  }

  ScriptedHost host;
  TestForm form{host};
  RecordingDisplay display;
  FormBinding binding{form, display};
};

TEST(FormBindingShowTest, ShowsEveryControlOnceThenFollowsTheModel) {
  ScriptedHost host;
  TestForm form{host};
  form["Box1"].events = {};
  form.SetEnabled(form["Box1"], false);
  form.SetText(form["Check"], "R&D");
  RecordingDisplay display;
  FormBinding binding{form, display};
  binding.ShowEverything();
  const Log shown = display.Take();
  for (const char* expected :
       {"text:Label=a label", "text:Check=R&&D", "text:Page2=Two", "text:Edit1=", "enabled:Box1=0",
        "enabled:Check=0", "enabled:Save=1", "page:Book=Page1", "focus:-"})
    EXPECT_NE(std::find(shown.begin(), shown.end(), expected), shown.end()) << expected;
  // The page not shown comes with its build.
  binding.BuildPagesHolding(form["RadioA"]);
  const Log page2 = display.Take();
  for (const char* expected : {"checked:RadioA=0", "color:Swatch"})
    EXPECT_NE(std::find(page2.begin(), page2.end(), expected), page2.end()) << expected;
  for (const char* absent : {"text:Top", "text:Book", "text:Swatch", "checked:Save", "color:Check"}) {
    for (const std::string& show : shown) EXPECT_EQ(show.rfind(absent, 0), std::string::npos) << show;
    for (const std::string& show : page2) EXPECT_EQ(show.rfind(absent, 0), std::string::npos) << show;
  }
  EXPECT_EQ(display.unbuilt, Log{});

  // A container's state reaches every control inside it.
  form.SetEnabled(form["Box1"], true);
  EXPECT_EQ(display.Take(), (Log{"enabled:Box1=1", "enabled:Label=1", "enabled:Edit2=1", "enabled:Edit1=1",
                                 "enabled:Check=1"}));
  form.SetEnabled(form["Page1"], false);
  EXPECT_TRUE(display.Saw("enabled:Check=0"));
}

// Pages are built when first needed; whatever route a control's state takes to the display, its
// page is built first, once, and shows the model as it is at that moment.
struct PageBuildCase {
  const char* name;
  std::function<void(TestForm&)> before;  // before the binding shows anything
  std::function<void(TestForm&, FormBinding&)> act;
  Log inOrder;  // shows expected in this order, among others
  Log builds;   // every page built, in order
};
void PrintTo(const PageBuildCase& row, std::ostream* out) {
  *out << row.name;
}

class PageBuildTest : public ::testing::TestWithParam<PageBuildCase> {};

TEST_P(PageBuildTest, APageIsBuiltOnceBeforeAnythingOfItIsShown) {
  const PageBuildCase& row = GetParam();
  ScriptedHost host;
  TestForm form{host};
  if (row.before) row.before(form);
  RecordingDisplay display;
  FormBinding binding{form, display};
  binding.ShowEverything();
  binding.Activate();
  row.act(form, binding);

  Log builds;
  for (const std::string& show : display.shows) {
    if (show.rfind("build:", 0) == 0) builds.push_back(show.substr(6));
  }
  EXPECT_EQ(builds, row.builds);
  EXPECT_EQ(display.unbuilt, Log{});
  auto next = display.shows.begin();
  for (const std::string& expected : row.inOrder) {
    next = std::find(next, display.shows.end(), expected);
    ASSERT_NE(next, display.shows.end()) << expected << " missing or out of order";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Routes, PageBuildTest,
    ::testing::Values(PageBuildCase{"OnlyThePageShownAtTheStart",
                                    nullptr,
                                    [](TestForm&, FormBinding&) {},
                                    {"build:Page1", "text:Label=a label", "page:Book=Page1"},
                                    {"Page1"}},
                      PageBuildCase{"ATabPress",
                                    nullptr,
                                    [](TestForm& form, FormBinding& binding) {
                                      binding.PressTab(form["Book"], form["Page2"]);
                                    },
                                    {"build:Page2", "text:RadioA=a", "checked:RadioA=0", "color:Swatch",
                                     "page:Book=Page2"},
                                    {"Page1", "Page2"}},
                      PageBuildCase{"APageChangeByKey",
                                    nullptr,
                                    [](TestForm& form, FormBinding& binding) {
                                      form.SetFocus(form["Book"]);
                                      binding.Stroke({.code = KeyCode::Tab, .ctrl = true}, &form["Book"]);
                                    },
                                    {"build:Page2", "page:Book=Page2"},
                                    {"Page1", "Page2"}},
                      PageBuildCase{"ChangesWaitForTheBuildAndShowAsTheyAreThen",
                                    nullptr,
                                    [](TestForm& form, FormBinding& binding) {
                                      form.SetText(form["RadioA"], "new");
                                      form.SetText(form["RadioA"], "newer");
                                      form.SetEnabled(form["Box2"], false);
                                      form.SetChecked(form["RadioB"], true);
                                      form.SetColor(form["Swatch"], 0xFF);
                                      binding.BuildPagesHolding(form["RadioB"]);
                                    },
                                    {"build:Page2", "text:RadioA=newer", "enabled:RadioA=0",
                                     "checked:RadioB=1", "color:Swatch"},
                                    {"Page1", "Page2"}},
                      PageBuildCase{"AContainerAcrossPagesReachesOnlyWhatIsBuilt",
                                    nullptr,
                                    [](TestForm& form, FormBinding&) { form.SetEnabled(form["Top"], false); },
                                    {"enabled:Top=0", "enabled:Check=0", "enabled:Page2=0"},
                                    {"Page1"}},
                      PageBuildCase{"LookupsBuildOnce",
                                    nullptr,
                                    [](TestForm& form, FormBinding& binding) {
                                      binding.BuildPagesHolding(form["RadioA"]);
                                      binding.BuildPagesHolding(form["Swatch"]);
                                      binding.BuildPagesHolding(form["Save"]);
                                      binding.BuildPagesHolding(form["Page3"]);
                                    },
                                    {"build:Page2", "checked:RadioA=0"},
                                    {"Page1", "Page2"}},
                      PageBuildCase{"TheFocusOnAPageBeforeTheStart",
                                    [](TestForm& form) {
                                      form.SetActivePage(form["Page2"]);
                                      form.SetFocus(form["RadioA"]);
                                    },
                                    [](TestForm&, FormBinding&) {},
                                    {"build:Page2", "checked:RadioA=0", "focus:RadioA"},
                                    {"Page2"}}),
    [](const ::testing::TestParamInfo<PageBuildCase>& paramInfo) {
      return std::string(paramInfo.param.name);
    });

// One caption: the text the model holds and the text the display is to be given for that kind of
// control.
struct CaptionCase {
  Kind kind;
  const char* text;
  const char* shown;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type it prints.
void PrintTo(const CaptionCase& row, std::ostream* out) {
  *out << static_cast<int>(row.kind) << " " << row.text;
}

class CaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionTest, AnAmpersandIsShownAsItself) {
  // ShownText is static and reads only the control it is given, so neither a form nor a binding is
  // needed.
  Control control(TestForm::Row("C", GetParam().kind, "", GetParam().text), nullptr);
  EXPECT_EQ(FormBinding::ShownText(control), GetParam().shown);
}

// Every ampersand is doubled on its own, even one that already has a neighbour: "&&" becomes
// "&&&&", not "&&".
INSTANTIATE_TEST_SUITE_P(Kinds, CaptionTest,
                         ::testing::Values(CaptionCase{Kind::BitButton, "Save & Quit", "Save && Quit"},
                                           CaptionCase{Kind::CheckBox, "&&", "&&&&"},
                                           CaptionCase{Kind::RadioButton, "a&", "a&&"},
                                           CaptionCase{Kind::GroupBox, "R&D", "R&&D"},
                                           CaptionCase{Kind::TabSheet, "&Colors", "&&Colors"},
                                           // drawn as plain text, and an edit's text is the user's
                                           CaptionCase{Kind::Label, "R&D", "R&D"},
                                           CaptionCase{Kind::Edit, "a&b", "a&b"}));

// The key map: what a key going down means to the dialog, wherever the focus is.
struct KeyCase {
  // Also used as the suffix of the test's name, so it must be unique in the table and hold only
  // characters that GoogleTest allows there.
  const char* name;
  KeyStroke stroke;
  // True when the focus is in an edit, which keeps Space and the arrows for itself.
  bool inEdit;
  // Empty when the stroke means nothing to the dialog.
  std::optional<Key> key;
};
void PrintTo(const KeyCase& row, std::ostream* out) {
  *out << row.name;
}

class KeyMapTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyMapTest, MapsTheStrokeToTheDialogsKey) {
  EXPECT_EQ(DialogKey(GetParam().stroke, GetParam().inEdit), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, KeyMapTest,
    ::testing::Values(KeyCase{"Tab", {.code = KeyCode::Tab}, true, Key::Tab},
                      KeyCase{"ShiftTab", {.code = KeyCode::Tab, .shift = true}, false, Key::ShiftTab},
                      KeyCase{"CtrlTab", {.code = KeyCode::Tab, .ctrl = true}, true, Key::CtrlTab},
                      KeyCase{"CtrlShiftTab",
                              {.code = KeyCode::Tab, .shift = true, .ctrl = true},
                              false,
                              Key::CtrlShiftTab},
                      KeyCase{"AltTab", {.code = KeyCode::Tab, .alt = true}, false, std::nullopt},
                      KeyCase{"SystemTab", {.code = KeyCode::Tab, .system = true}, false, std::nullopt},
                      KeyCase{"Enter", {.code = KeyCode::Enter}, true, Key::Enter},
                      KeyCase{"ShiftEnter", {.code = KeyCode::Enter, .shift = true}, false, Key::Enter},
                      KeyCase{"CtrlEnter", {.code = KeyCode::Enter, .ctrl = true}, false, std::nullopt},
                      KeyCase{"SystemEnter", {.code = KeyCode::Enter, .system = true}, false, std::nullopt},
                      KeyCase{"Escape", {.code = KeyCode::Escape, .ctrl = true}, true, Key::Escape},
                      KeyCase{"Space", {.code = KeyCode::Space}, false, Key::Space},
                      KeyCase{"SpaceInEdit", {.code = KeyCode::Space}, true, std::nullopt},
                      KeyCase{"CtrlSpace", {.code = KeyCode::Space, .ctrl = true}, false, std::nullopt},
                      KeyCase{"AltSpace", {.code = KeyCode::Space, .alt = true}, false, std::nullopt},
                      KeyCase{"Left", {.code = KeyCode::Left}, false, Key::Left},
                      KeyCase{"RightInEdit", {.code = KeyCode::Right}, true, std::nullopt},
                      KeyCase{"Up", {.code = KeyCode::Up}, false, Key::Up},
                      KeyCase{"DownInEdit", {.code = KeyCode::Down}, true, std::nullopt},
                      KeyCase{"Other", {.code = KeyCode::Other}, false, std::nullopt}),
    [](const ::testing::TestParamInfo<KeyCase>& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(FormBindingTest, OnlyTheFocusedEditSeesTheKeysThatAreNotTheDialogs) {
  EXPECT_TRUE(binding.Stroke(Down(KeyCode::Other), &form["Edit1"]));
  EXPECT_TRUE(binding.Stroke(Down(KeyCode::Space), &form["Edit1"]));  // typed
  EXPECT_FALSE(binding.Stroke(Down(KeyCode::Other), &form["Edit2"]));
  EXPECT_FALSE(binding.Stroke(Down(KeyCode::Other), nullptr));
  EXPECT_FALSE(binding.Stroke(Down(KeyCode::Tab), &form["Edit1"]));
  EXPECT_EQ(form.Focused(), &form["Edit2"]);
  // The focus entered an edit by a key: its whole text is selected.
  EXPECT_TRUE(display.Saw("select:Edit2"));
  EXPECT_FALSE(binding.Stroke(Down(KeyCode::Other), &form["Edit1"]));
}

TEST_F(FormBindingTest, SpaceComesUpOnceAndWhereverTheFocusIsNow) {
  form.SetFocus(form["Check"]);
  binding.Stroke(Down(KeyCode::Space), &form["Check"]);
  binding.Stroke({.code = KeyCode::Space, .autoRepeat = true}, &form["Check"]);
  binding.Stroke({.code = KeyCode::Space, .down = false, .autoRepeat = true}, &form["Check"]);
  EXPECT_EQ(form.Armed(), &form["Check"]);  // a repeat's release lets nothing go
  binding.Stroke({.code = KeyCode::Space, .down = false, .ctrl = true}, &form["Check"]);
  EXPECT_EQ(Clicks(), (Log{"click:Check"}));
  EXPECT_EQ(form.Armed(), nullptr);
}

TEST_F(FormBindingTest, PressesAndReleasesClickOnlyOverTheControlThatTookThePress) {
  // False for the check box, but true for Edit2 further down, where the press still has to place
  // the cursor.
  EXPECT_FALSE(binding.Press(form["Check"]));
  EXPECT_TRUE(display.Saw("armed:Check=1"));
  // The release is over another control, so the armed state ends without a click. The second
  // argument says that the window is active.
  binding.Release(&form["Label"], true);
  EXPECT_TRUE(display.Saw("armed:Check=0"));
  EXPECT_EQ(Clicks(), Log{});
  EXPECT_FALSE(binding.Press(form["Check"]));
  binding.Release(&form["Check"], true);
  EXPECT_EQ(Clicks(), (Log{"click:Check"}));

  // An edit clicked into places its cursor and keeps its selection.
  display.Take();
  EXPECT_TRUE(binding.Press(form["Edit2"]));
  EXPECT_FALSE(display.Saw("select:Edit2"));
  EXPECT_TRUE(display.Saw("focus:Edit2"));
}

TEST_F(FormBindingTest, ATabPressChangesThePageOrFocusesTheTabs) {
  binding.PressTab(form["Book"], form["Page2"]);
  EXPECT_EQ(&form.ActivePage(form["Book"]), &form["Page2"]);
  EXPECT_TRUE(display.Saw("page:Book=Page2"));
  // Page2 is already the active page, so this press has no page to change and the focus goes to
  // the tabs.
  binding.PressTab(form["Book"], form["Page2"]);
  EXPECT_EQ(form.Focused(), &form["Book"]);
}

TEST_F(FormBindingTest, OnlyTheFocusedEditTakesTheUsersEditing) {
  binding.Edited(form["Edit1"], "12");
  EXPECT_EQ(form["Edit1"].Text(), "12");
  binding.Edited(form["Edit2"], "34");
  EXPECT_EQ(form["Edit2"].Text(), "");
  EXPECT_TRUE(display.Saw("text:Edit2="));  // put back as it was
}

TEST_F(FormBindingTest, ATextTheModelCannotHoldStaysAsTypedUntilTheModelSetsOne) {
  binding.Edited(form["Edit1"], "12");
  display.Take();
  const auto expectNoTextShown = [this] {
    for (const std::string& show : display.Take()) EXPECT_NE(show.rfind("text:Edit1", 0), 0u) << show;
  };
  binding.Edited(form["Edit1"], std::nullopt);
  EXPECT_EQ(form["Edit1"].Text(), FormBinding::kTextNotHeld);
  expectNoTextShown();
  binding.Edited(form["Edit1"], std::nullopt);  // typing on: still the user's text
  expectNoTextShown();

  form.SetText(form["Edit1"], "5");
  EXPECT_TRUE(display.Saw("text:Edit1=5"));
  binding.Edited(form["Edit1"], std::nullopt);
  binding.Edited(form["Edit1"], "7");  // held again: shown from the model once more
  EXPECT_EQ(form["Edit1"].Text(), "7");
  EXPECT_TRUE(display.Saw("text:Edit1=7"));
}

TEST_F(FormBindingTest, NoSecondInputWhileAModelCallRuns) {
  bool closeAsked = false;
  form.onClose = [&closeAsked](CloseAction&) { closeAsked = true; };
  form["Check"].events.click = [this] {
    // As if the user acted while a box shown by the handler was open.
    binding.CloseRequest();
    binding.Stroke(Down(KeyCode::Tab), &form["Check"]);
    binding.Press(form["Save"]);
    binding.Deactivate();
  };
  binding.Press(form["Check"]);
  binding.Release(&form["Check"], true);
  EXPECT_FALSE(closeAsked);
  EXPECT_EQ(form.Focused(), &form["Check"]);
  binding.CloseRequest();
  EXPECT_TRUE(closeAsked);
}

TEST_F(FormBindingTest, APressClicksWhenTheWindowIsActiveAtItsRelease) {
  // The window manager handing the activation away and back between press and release.
  binding.Press(form["Save"]);
  // Losing the activation does not settle a pointer press. What counts is whether the window is
  // active at the release: true gives the click here, false drops it in the second half.
  binding.Deactivate();
  binding.Activate();
  binding.Release(&form["Save"], true);
  EXPECT_EQ(Clicks(), (Log{"click:Save"}));

  binding.Press(form["Save"]);
  binding.Deactivate();
  binding.Release(&form["Save"], false);
  EXPECT_EQ(Clicks(), Log{});
  EXPECT_EQ(form.Armed(), nullptr);
}

TEST_F(FormBindingTest, DeactivationLetsGoOfAKeyHeldDownWithoutAClick) {
  form.SetFocus(form["Check"]);
  form.TakeLog();
  binding.Stroke(Down(KeyCode::Space), &form["Check"]);
  binding.Deactivate();
  binding.Stroke({.code = KeyCode::Space, .down = false}, &form["Check"]);
  EXPECT_EQ(Clicks(), Log{});
}

}  // namespace
}  // namespace toolkit_test
