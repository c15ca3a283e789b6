/*
 * Plays user input (clicks, page tab presses, keys, typed characters, close and activation
 * requests) into a TestForm that sits on a ScriptedHost, and checks how the form's model reacts.
 * Handlers leave entries such as "exit:Edit1" or "click:Check" in the form's log, and the tests
 * compare those along with the focus, the active page and the controls' state. TakeLog returns the
 * entries so far and empties the log, so a test calls it once after its set-up and again after the
 * input under test. A new form is built for each test, with Page1 active.
 */
#include <gtest/gtest.h>

#include "TestForm.h"

namespace toolkit_test {
namespace {

using Log = std::vector<std::string>;

class FormInputTest : public ::testing::Test {
 protected:
  // Makes Edit1 refuse its entry the way the dialog's checks do: take the focus back.
  void RefuseEdit1() {
    // Assigning replaces the exit handler the form had, so this one writes the "exit:Edit1" entry
    // itself. Its SetFocus call runs while the focus is still being moved away.
    form["Edit1"].events.exit = [this] {
      form.log.push_back("exit:Edit1");
      form.SetFocus(form["Edit1"]);
    };
  }
  // Focused() can be null, and "(none)" then shows up in a failed comparison instead of a null
  // pointer being followed.
  std::string FocusedName() const { return form.Focused() ? form.Focused()->Name() : "(none)"; }

  // Declared before the form, which is built on it: members are constructed in this order and
  // destroyed in reverse, so the host outlives the form.
  ScriptedHost host;
  TestForm form{host};
};

TEST_F(FormInputTest, PressMovesTheFocusBeforeTheClick) {
  form.SetFocus(form["Edit1"]);
  form.TakeLog();
  form.UserClick(form["Check"]);
  // The order matters: the field left has run its exit handler before the click handler starts, so
  // a click can count on a checked entry.
  EXPECT_EQ(form.TakeLog(), (Log{"exit:Edit1", "enter:Check", "click:Check"}));
  EXPECT_TRUE(form["Check"].Checked());
}

TEST_F(FormInputTest, PressIsDroppedWhenTheFieldLeftTakesTheFocusBack) {
  form.SetFocus(form["Edit1"]);
  RefuseEdit1();
  // The refusal puts the focus back on Edit1, so every round starts from the same state.
  for (const char* target : {"Check", "Save", "Quit"}) {
    form.TakeLog();
    form.UserClick(form[target]);
    // No "enter:" entry for the target: the focus came back during the exit, before the target was
    // entered.
    EXPECT_EQ(form.TakeLog(), (Log{"exit:Edit1", "enter:Edit1"})) << target;
    EXPECT_EQ(FocusedName(), "Edit1");
  }
  EXPECT_FALSE(form["Check"].Checked());
  // The same rule for a page tab: Book would take the focus from Edit1, so the refusal keeps Page1
  // active.
  form.UserPressTab(form["Page2"]);
  EXPECT_EQ(&form.ActivePage(form["Book"]), &form["Page1"]);
  EXPECT_EQ(FocusedName(), "Edit1");
}

TEST_F(FormInputTest, ColorPanelClickRunsItsHandlerWithoutTakingTheFocus) {
  form.SetActivePage(form["Page2"]);
  form.SetFocus(form["Button2"]);
  form.TakeLog();
  form.UserClick(form["Swatch"]);
  EXPECT_EQ(form.TakeLog(), (Log{"click:Swatch"}));
  EXPECT_EQ(FocusedName(), "Button2");
}

TEST_F(FormInputTest, DisabledHiddenAndPassiveControlsIgnorePresses) {
  form.SetFocus(form["Save"]);
  form.SetEnabled(form["Check"], false);
  form.TakeLog();
  // Check is disabled, Button2 is on Page2 while Page1 is active, and a label and a group box do
  // not react to presses.
  for (const char* target : {"Check", "Button2", "Label", "Box1"}) form.UserClick(form[target]);
  EXPECT_TRUE(form.TakeLog().empty());
  EXPECT_EQ(FocusedName(), "Save");
}

TEST_F(FormInputTest, RadioPressChecksOnceAndSpaceOrEnterPressButtons) {
  form.SetActivePage(form["Page2"]);
  form.UserClick(form["RadioB"]);
  // RadioB is already checked here, so this press adds no click.
  form.UserClick(form["RadioB"]);
  form.SetFocus(form["Button2"]);
  form.UserKey(Key::Space);
  form.UserKey(Key::Enter);
  form.UserKey(Key::Escape);
  Log clicks;
  for (const auto& entry : form.TakeLog()) {
    // rfind with position 0 can match only at the start, which makes it a prefix test; it leaves
    // out the enter and exit entries.
    if (entry.rfind("click:", 0) == 0) clicks.push_back(entry);
  }
  EXPECT_EQ(clicks, (Log{"click:RadioB", "click:Button2", "click:Button2"}));
}

TEST_F(FormInputTest, EnterOnACheckBoxDoesNothingAndSpaceToggles) {
  form.SetFocus(form["Check"]);
  form.TakeLog();
  form.UserKey(Key::Enter);
  EXPECT_TRUE(form.TakeLog().empty());
  form.UserKey(Key::Space);
  EXPECT_EQ(form.TakeLog(), (Log{"click:Check"}));
}

TEST_F(FormInputTest, TabVisitsVisibleEnabledStopsInTabOrderAndWraps) {
  struct Step {
    Key key;
    const char* expected;
  };
  form.SetFocus(form["Book"]);
  form.SetChecked(form["RadioB"], true);
  const std::vector<Step> steps = {
      {Key::Tab, "Edit1"},     {Key::Tab, "Edit2"},     {Key::Tab, "Check"},
      {Key::Tab, "Save"},      {Key::Tab, "Quit"},      {Key::Tab, "Book"},
      {Key::ShiftTab, "Quit"}, {Key::ShiftTab, "Save"}, {Key::ShiftTab, "Check"},
  };
  for (const Step& step : steps) {
    // Each step starts where the one before it ended, so the order of the table matters.
    form.UserKey(step.key);
    EXPECT_EQ(FocusedName(), step.expected);
  }
  // The focus is on Check now. Going back would reach Edit2, but a disabled control is skipped, so
  // it lands on Edit1.
  form.SetEnabled(form["Edit2"], false);
  form.UserKey(Key::ShiftTab);
  EXPECT_EQ(FocusedName(), "Edit1");
}

TEST_F(FormInputTest, TabFromAGroupBoxGoesIntoItAndOnlyTheCheckedRadioIsAStop) {
  form.SetActivePage(form["Page2"]);
  form.SetChecked(form["RadioB"], true);
  form.SetFocus(form["Box2"]);
  // RadioA is passed over because RadioB is the checked one of the group.
  form.UserKey(Key::Tab);
  EXPECT_EQ(FocusedName(), "RadioB");
  form.UserKey(Key::Tab);
  EXPECT_EQ(FocusedName(), "Button2");
  form.SetFocus(form["Box2"]);
  // Backwards from the box goes to the tabs, not to the box's own children.
  form.UserKey(Key::ShiftTab);
  EXPECT_EQ(FocusedName(), "Book");
}

TEST_F(FormInputTest, TabClickFocusesTheTabsShowsThePageThenAnnouncesTheChange) {
  form.SetFocus(form["Edit1"]);
  form.TakeLog();
  form.UserPressTab(form["Page2"]);
  // Exits are reported from the inside out: the edit, the box around it, then the page.
  EXPECT_EQ(form.TakeLog(), (Log{"exit:Edit1", "exit:Box1", "exit:Page1", "change:Page2"}));
  EXPECT_EQ(FocusedName(), "Book");
}

TEST_F(FormInputTest, PageKeys) {
  struct Step {
    Key key;
    const char* focusFirst;
    const char* expectedPage;
  };
  // Ctrl+Tab works from anywhere and wraps; arrows only on the tabs and never wrap.
  const std::vector<Step> steps = {
      {Key::CtrlShiftTab, "Save", "Page3"}, {Key::CtrlTab, "Save", "Page1"}, {Key::Left, "Book", "Page1"},
      {Key::Right, "Book", "Page2"},        {Key::Right, "Book", "Page3"},   {Key::Right, "Book", "Page3"},
      {Key::Left, "Quit", "Page3"},
  };
  // The page carries over from step to step: Page1 wraps back to Page3, then forward to Page1,
  // where Left stays; Right goes to Page2, then Page3, and stays there. The last Left is pressed
  // on Quit, so it does not touch the page.
  for (const Step& step : steps) {
    form.SetFocus(form[step.focusFirst]);
    form.UserKey(step.key);
    EXPECT_EQ(form.ActivePage(form["Book"]).Name(), step.expectedPage);
  }
}

TEST_F(FormInputTest, CtrlTabIsDroppedWhenTheFieldLeftRefuses) {
  form.SetFocus(form["Edit1"]);
  RefuseEdit1();
  form.UserKey(Key::CtrlTab);
  EXPECT_EQ(form.ActivePage(form["Book"]).Name(), "Page1");
  EXPECT_EQ(FocusedName(), "Edit1");
}

TEST_F(FormInputTest, TypedCharactersGoThroughTheKeyHandlerThenTheEdit) {
  std::string seenByHandler;
  // The handler gets the character before the edit does, so it also records the "4" that the edit
  // then refuses.
  form["Edit1"].events.keyPress = [&](char& c) {
    seenByHandler += c == '\r' ? '|' : c;
    // Moving the focus in the middle of the typing sends the rest, "67", to Edit2, where this
    // handler no longer sees it.
    if (c == '\r') form.SetFocus(form["Edit2"]);
  };
  form.SetFocus(form["Edit1"]);
  // Edit1 goes "12x", refuses "4", drops "x" on the backspace to give "12", then takes "5".
  form.UserType("12x4\b5\r67");
  EXPECT_EQ(seenByHandler, "12x4\b5|");
  EXPECT_EQ(form["Edit1"].Text(), "125");  // the limit of 3 refused "4" after "12x"
  EXPECT_EQ(form["Edit2"].Text(), "67");
  form.UserKey(Key::Enter);  // Enter outside a key handler's reach adds nothing
  EXPECT_EQ(form["Edit2"].Text(), "67");
}

TEST_F(FormInputTest, TextSetByTheProgramIsNotCutByTheTypingLimit) {
  form.SetText(form["Edit1"], "4294967295");
  form.SetFocus(form["Edit1"]);
  // Ten characters are already over the limit of 3, so nothing more can be typed, but a backspace
  // still works and leaves nine.
  form.UserType("1");
  EXPECT_EQ(form["Edit1"].Text(), "4294967295");
  form.UserType("\b");
  EXPECT_EQ(form["Edit1"].Text(), "429496729");
}

TEST_F(FormInputTest, CloseRequestEndsTheLoopUnlessTheHandlerRefuses) {
  form.UserCloseRequest();
  EXPECT_EQ(host.endEventLoopCalls, 1);
  // The handler answers through the reference; with no handler set, the request above ended the
  // loop.
  form.onClose = [](CloseAction& action) { action = CloseAction::None; };
  form.UserCloseRequest();
  EXPECT_EQ(host.endEventLoopCalls, 1);
}

TEST_F(FormInputTest, ActivationRunsOnce) {
  int runs = 0;
  form.onActivate = [&] { ++runs; };
  form.UserActivate();
  form.UserActivate();
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace toolkit_test
