#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "TestForm.h"

namespace toolkit_test {
namespace {

using Log = std::vector<std::string>;

// Every control that clicks, with the page it lives on.
struct Clickable {
  // The control's name in the form, also used as the suffix of the test's name, so it must be
  // unique within a suite.
  const char* name;
  // The page made active before the test. Save and Quit are outside the pages and can be reached
  // from any of them.
  const char* page;
};
void PrintTo(const Clickable& clickable, std::ostream* out) {
  *out << clickable.name;
}

// The ones that take the focus, and a colour panel, which never does.
const Clickable kFocusables[] = {
    {"Check", "Page1"}, {"RadioB", "Page2"}, {"Button2", "Page2"}, {"Save", "Page1"}, {"Quit", "Page1"},
};
const Clickable kPanel = {"Swatch", "Page2"};

class PressReleaseTest : public ::testing::TestWithParam<Clickable> {
 public:
  static std::string Name(const ::testing::TestParamInfo<Clickable>& info) { return info.param.name; }

 protected:
  void SetUp() override {
    form.SetActivePage(form[GetParam().page]);
    // Edit1 or RadioA, whichever is on the active page. Neither is a target, so the first press on
    // a focusable target is a real move.
    form.SetFocus(form[std::string(GetParam().page) == "Page1" ? "Edit1" : "RadioA"]);
    form.TakeLog();
  }
  Control& Target() { return form[GetParam().name]; }
  // Empties the form's log and keeps only the clicks, so consecutive calls report separate
  // stretches of input.
  Log Clicks() {
    Log clicks;
    for (const auto& entry : form.TakeLog()) {
      if (entry.rfind("click:", 0) == 0) clicks.push_back(entry);
    }
    return clicks;
  }

  ScriptedHost host;
  TestForm form{host};
};

TEST_P(PressReleaseTest, ClicksOnReleaseOverTheSameControlOnly) {
  form.UserPressDown(Target());
  // Going down must not click yet, not even for a button.
  EXPECT_EQ(Clicks(), Log{});
  EXPECT_EQ(form.Armed(), &Target());
  form.UserRelease(&Target());
  EXPECT_EQ(Clicks(), Log{std::string("click:") + GetParam().name});
  EXPECT_EQ(form.Armed(), nullptr);
  form.UserRelease(&Target());  // a second release without a press does nothing
  EXPECT_EQ(Clicks(), Log{});
}

TEST_P(PressReleaseTest, ReleaseElsewhereOrWhileAnotherWindowIsActiveCancels) {
  const bool takesFocus = std::string(GetParam().name) != "Swatch";
  // Three ways to cancel: a release over nothing, a release over another control, and a release
  // over the right control while the window is inactive.
  for (int way = 0; way < 3; ++way) {
    form.UserPressDown(Target());
    if (takesFocus) {
      EXPECT_EQ(form.Focused(), &Target()) << "the press moves the focus at once";
    }
    if (way == 0) form.UserRelease(nullptr);
    if (way == 1) form.UserRelease(&form["Label"]);
    if (way == 2) {
      form.UserDeactivate();
      form.UserRelease(&Target(), false);
    }
    EXPECT_EQ(form.Armed(), nullptr);
    // A further release over the target would click if any of the press had survived.
    form.UserRelease(&Target());
    EXPECT_EQ(Clicks(), Log{}) << "way " << way;
  }
}

// The window manager handing the focus back after a picker or box closed: the window is deactivated
// and activated again between the press and the release. The click stands.
TEST_P(PressReleaseTest, AnActivationHandedBackBetweenPressAndReleaseKeepsTheClick) {
  form.UserPressDown(Target());
  form.UserDeactivate();
  form.UserActivate();
  form.UserRelease(&Target(), true);
  EXPECT_EQ(Clicks(), Log{std::string("click:") + GetParam().name});
}

INSTANTIATE_TEST_SUITE_P(Focusables, PressReleaseTest, ::testing::ValuesIn(kFocusables),
                         PressReleaseTest::Name);
INSTANTIATE_TEST_SUITE_P(Panel, PressReleaseTest, ::testing::Values(kPanel), PressReleaseTest::Name);

// Controls that take the focus: they leave a field behind and can be pressed from the keyboard.
using FocusingPressTest = PressReleaseTest;

TEST_P(FocusingPressTest, ABoxShownByTheFieldLeftCancelsTheClick) {
  Control& left = *form.Focused();
  left.events.exit = [this] { form.GetHost().ShowMessage(platform::BoxKind::Plain, "checked"); };
  form.UserPressDown(Target());
  form.UserRelease(&Target());
  EXPECT_EQ(Clicks(), Log{});
  EXPECT_EQ(form.Focused(), &Target());
  form.UserClick(Target());  // the next click goes through
  EXPECT_EQ(Clicks(), Log{std::string("click:") + GetParam().name});
}

TEST_P(FocusingPressTest, HeldSpaceClicksOnceOnTheWayUp) {
  form.SetFocus(Target());
  form.TakeLog();
  form.UserKeyDown(Key::Space);
  // Repeats while the key is held neither click nor count as new presses, so one click follows at
  // the end.
  for (int repeat = 0; repeat < 30; ++repeat) form.UserKeyDown(Key::Space, true);
  EXPECT_EQ(Clicks(), Log{});
  form.UserKeyUp(Key::Space);
  EXPECT_EQ(Clicks(), Log{std::string("click:") + GetParam().name});
  // The first release used up the press, so this one finds nothing armed.
  form.UserKeyUp(Key::Space);
  EXPECT_EQ(Clicks(), Log{});
}

TEST_P(FocusingPressTest, SpaceIsCancelledWhenAnotherWindowTakesTheKeyboard) {
  form.SetFocus(Target());
  form.TakeLog();
  form.UserKeyDown(Key::Space);
  form.UserDeactivate();
  EXPECT_EQ(form.Armed(), nullptr);
  form.UserKeyUp(Key::Space);
  EXPECT_EQ(Clicks(), Log{});
}

TEST_P(FocusingPressTest, SpaceIsCancelledWhenTheFocusMovesOnBeforeTheKeyComesUp) {
  form.SetFocus(Target());
  form.UserKeyDown(Key::Space);
  // Tab moves the focus while Space is still held, so Space comes up over a control it never
  // pressed.
  form.UserKeyDown(Key::Tab);
  form.UserKeyUp(Key::Tab);
  form.UserKeyUp(Key::Space);
  EXPECT_EQ(Clicks(), Log{});
}

// GoogleTest goes by the name written in TEST_P, so the alias is enough to make a separate suite,
// and these tests do not run for the panel.
INSTANTIATE_TEST_SUITE_P(Focusables, FocusingPressTest, ::testing::ValuesIn(kFocusables),
                         PressReleaseTest::Name);

TEST(PressReleaseNotifications, ArmedIsAnnouncedOnTheWayDownAndUp) {
  ScriptedHost host;
  TestForm form{host};
  Log changes;
  form.Subscribe([&](const Control& control, Change change) {
    // Asks the form from inside the notification, so the armed control must already be up to date
    // when the subscribers are called: "+" for armed, "-" for let go.
    if (change == Change::Armed) changes.push_back(control.Name() + (form.Armed() == &control ? "+" : "-"));
  });
  form.UserPressDown(form["Save"]);
  form.UserRelease(&form["Quit"]);
  form.UserPressDown(form["Quit"]);
  form.UserPressDown(form["Save"]);  // a new press lets the old one go
  // The last press gives two entries: Quit is let go before Save is armed.
  EXPECT_EQ(changes, (Log{"Save+", "Save-", "Quit+", "Quit-", "Save+"}));
}

// A press held down while Enter on the focused button opens a box: the press can no longer click,
// so it is let go before the box comes up, not left pushed in until its release.
struct HeldPress {
  const char* name;
  const char* held;  // the control held down
  bool byKey;        // Space held on it, else the mouse button
};
void PrintTo(const HeldPress& held, std::ostream* out) {
  *out << held.name;
}

class HeldPressTest : public ::testing::TestWithParam<HeldPress> {
 protected:
  void SetUp() override {
    form.SetActivePage(form["Page2"]);
    form.SetFocus(form["Button2"]);
    form["Button2"].events.click = [this] {
      form.log.push_back("click:Button2");
      form.GetHost().ShowMessage(platform::BoxKind::Plain, "shown");
    };
    form.Subscribe([this](const Control& control, Change change) {
      if (change == Change::Armed)
        host.events.push_back(control.Name() + (form.Armed() == &control ? "+" : "-"));
    });
    form.TakeLog();
  }

  ScriptedHost host;
  TestForm form{host};
};

TEST_P(HeldPressTest, ABoxOpenedByEnterLetsThePressGoBeforeItComesUp) {
  const HeldPress& held = GetParam();
  Control& control = form[held.held];
  if (held.byKey) {
    form.UserKeyDown(Key::Space);
  } else {
    form.UserPressDown(control);
  }
  form.UserKey(Key::Enter);
  EXPECT_EQ(form.Armed(), nullptr);
  EXPECT_EQ(host.events, (Log{control.Name() + "+", control.Name() + "-", "Plain box: shown"}));

  if (held.byKey) {
    form.UserKeyUp(Key::Space);
  } else {
    form.UserRelease(&control);
  }
  EXPECT_EQ(form.TakeLog(), Log{"click:Button2"}) << "only Enter's click";
  EXPECT_EQ(host.boxes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Held, HeldPressTest,
                         ::testing::Values(HeldPress{"MouseOnTheButton", "Button2", false},
                                           HeldPress{"MouseOnAPanel", "Swatch", false},
                                           HeldPress{"SpaceOnTheButton", "Button2", true}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(PressReleaseKeys, EnterAndTabActOnEveryPressRepeatsIncluded) {
  ScriptedHost host;
  TestForm form{host};
  form.SetFocus(form["Save"]);
  form.TakeLog();
  form.UserKeyDown(Key::Enter);
  // Unlike Space, Enter clicks on the way down, so the repeat clicks again and the key coming up
  // adds nothing.
  form.UserKeyDown(Key::Enter, true);
  form.UserKeyUp(Key::Enter);
  EXPECT_EQ(form.TakeLog(), (Log{"click:Save", "click:Save"}));
  form.UserKeyDown(Key::Tab);
  form.UserKeyDown(Key::Tab, true);
  EXPECT_EQ(form.Focused(), &form["Book"]) << "Save, Quit, then the tabs";
}

}  // namespace
}  // namespace toolkit_test
