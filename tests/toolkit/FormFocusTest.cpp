#include <gtest/gtest.h>

#include "TestForm.h"

namespace toolkit_test {
namespace {

using Log = std::vector<std::string>;

// The form is built on the host, so the host is declared first and outlives it.
class FormFocusTest : public ::testing::Test {
 protected:
  ScriptedHost host;
  TestForm form{host};
};

TEST_F(FormFocusTest, EntersOutermostFirstAndExitsInnermostFirst) {
  form.SetFocus(form["Edit1"]);
  EXPECT_EQ(form.TakeLog(), (Log{"enter:Top", "enter:Book", "enter:Page1", "enter:Box1", "enter:Edit1"}));

  form.SetFocus(form["Save"]);
  // Edit1 and Save have no container in common among those logged, so the whole chain is left
  // before Bottom is entered.
  EXPECT_EQ(form.TakeLog(), (Log{"exit:Edit1", "exit:Box1", "exit:Page1", "exit:Book", "exit:Top",
                                 "enter:Bottom", "enter:Save"}));
  EXPECT_EQ(form.Focused(), &form["Save"]);
}

TEST_F(FormFocusTest, MoveInsideAContainerLeavesTheContainerAlone) {
  form.SetFocus(form["Edit1"]);
  form.TakeLog();
  form.SetFocus(form["Edit2"]);
  // Both edits are in Box1, so Box1 and the containers around it are neither left nor entered.
  EXPECT_EQ(form.TakeLog(), (Log{"exit:Edit1", "enter:Edit2"}));
}

TEST_F(FormFocusTest, FocusingTheTabsFromInsideAPageLeavesThePage) {
  form.SetFocus(form["Edit1"]);
  form.TakeLog();
  form.SetFocus(form["Book"]);
  // Book was already entered on the way to Edit1, so it gets no exit and no second enter.
  EXPECT_EQ(form.TakeLog(), (Log{"exit:Edit1", "exit:Box1", "exit:Page1"}));
  EXPECT_EQ(form.Focused(), &form["Book"]);
}

TEST_F(FormFocusTest, ExitHandlerTakingTheFocusBackWinsOverTheMove) {
  form.SetFocus(form["Edit1"]);
  form["Edit1"].events.exit = [&] {
    form.log.push_back("exit:Edit1");
    // This asks for the control that is being left. The nested move enters Edit1 again without a
    // second exit, and the outer move to Save is given up.
    form.SetFocus(form["Edit1"]);
  };
  form.TakeLog();
  form.SetFocus(form["Save"]);
  EXPECT_EQ(form.TakeLog(), (Log{"exit:Edit1", "enter:Edit1"}));
  EXPECT_EQ(form.Focused(), &form["Edit1"]);
}

// Two containers on the way carry the same handler, which moves the focus into the page: it runs
// twice, the second run nested inside the first, and the older moves stop.
TEST_F(FormFocusTest, EnterHandlerOnPageAndGroupBoxRunsTwiceNested) {
  int depth = 0;
  Log runs;
  auto fill = [&] {
    ++depth;
    runs.push_back("start " + std::to_string(depth));
    form.SetFocus(form["Edit1"]);
    runs.push_back("end " + std::to_string(depth));
    --depth;
  };
  form["Page1"].events.enter = fill;
  form["Box1"].events.enter = fill;
  form.SetFocus(form["Box1"]);
  // The move to Box1 enters Page1 first (start 1). The handler there heads for Edit1 and so enters
  // Box1 (start 2), whose own move reaches Edit1. Both runs then end, and the stopped outer moves
  // do not enter Box1 again.
  EXPECT_EQ(runs, (Log{"start 1", "start 2", "end 2", "end 1"}));
  EXPECT_EQ(form.Focused(), &form["Edit1"]);
}

TEST_F(FormFocusTest, CheckBoxSetFromCodeClicksOnlyOnChange) {
  Control& check = form["Check"];
  form.SetChecked(check, false);
  EXPECT_TRUE(form.TakeLog().empty());
  form.SetChecked(check, true);
  form.SetChecked(check, true);
  form.SetChecked(check, false);
  // Four calls give two clicks: the first call and the repeated true change nothing.
  EXPECT_EQ(form.TakeLog(), (Log{"click:Check", "click:Check"}));
}

TEST_F(FormFocusTest, RadioButtonUnchecksSiblingsSilentlyAndBecomesTheTabStop) {
  Control& a = form["RadioA"];
  Control& b = form["RadioB"];
  form.SetChecked(a, true);
  EXPECT_EQ(form.TakeLog(), (Log{"click:RadioA"}));
  EXPECT_TRUE(a.TakesTabStop());
  EXPECT_FALSE(b.TakesTabStop());

  form.SetChecked(b, true);
  EXPECT_EQ(form.TakeLog(), (Log{"click:RadioB"}));
  EXPECT_FALSE(a.Checked());
  EXPECT_FALSE(a.TakesTabStop());
  EXPECT_TRUE(b.TakesTabStop());

  // Radio B is already checked and radio A already unchecked, so neither call is a change.
  form.SetChecked(b, true);
  form.SetChecked(a, false);
  EXPECT_TRUE(form.TakeLog().empty());
}

TEST_F(FormFocusTest, TextEnabledColorAndPageChangesRunNoHandlerButAreAnnounced) {
  std::vector<std::pair<std::string, Change>> seen;
  form.Subscribe([&](const Control& c, Change change) { seen.emplace_back(c.Name(), change); });
  form.SetText(form["Edit1"], "12");
  form.SetText(form["Label"], "new");
  form.SetEnabled(form["Edit2"], false);
  form.SetColor(form["Swatch"], 0x0000FF);
  // The change is announced for the notebook, Book, and not for the page that comes to the front.
  form.SetActivePage(form["Page2"]);
  EXPECT_TRUE(form.TakeLog().empty());
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, Change>>{{"Edit1", Change::Text},
                                                               {"Label", Change::Text},
                                                               {"Edit2", Change::Enabled},
                                                               {"Swatch", Change::Color},
                                                               {"Book", Change::ActivePage}}));
}

TEST_F(FormFocusTest, VisibilityFollowsTheActivePage) {
  EXPECT_TRUE(form.IsVisible(form["Edit1"]));
  EXPECT_FALSE(form.IsVisible(form["Button2"]));
  form.SetActivePage(form["Page2"]);
  // Edit1 is itself still enabled, but its page is hidden, and that is enough to keep the focus
  // out.
  EXPECT_FALSE(form.CanFocus(form["Edit1"]));
  EXPECT_TRUE(form.CanFocus(form["Button2"]));
  form.SetEnabled(form["Box2"], false);
  EXPECT_FALSE(form.CanFocus(form["Button2"]));  // a disabled container disables what it holds
}

// A move to a control the user cannot reach is a fault of the dialog's handlers: it must stop the
// program where it happens, in every build the tests run, rather than leave the focus somewhere.
using FormFocusDeathTest = FormFocusTest;

TEST_F(FormFocusDeathTest, AMoveToAHiddenOrDisabledControlStopsTheProgram) {
  EXPECT_DEATH(form.SetFocus(form["Button2"]), "hidden or disabled");  // on the page not shown
  form.SetEnabled(form["Edit2"], false);
  EXPECT_DEATH(form.SetFocus(form["Edit2"]), "hidden or disabled");
}

}  // namespace
}  // namespace toolkit_test
