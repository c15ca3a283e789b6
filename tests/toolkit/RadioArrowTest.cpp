/*
 * Sends arrow keys to a form of radio buttons and checks where the focus and the check mark go and
 * which handlers run. The controls' handlers write to a shared log. Start puts the check mark and
 * the focus on one button and then empties that log, so it has to run before the key is sent.
 * Afterwards a test compares the focused control, the names of the checked buttons and the log.
 */
#include <gtest/gtest.h>

#include "TestForm.h"

namespace toolkit_test {
namespace {

using Log = std::vector<std::string>;

// Three radio buttons in one group, a fourth in another, and a button beside them.
class RadioForm : public Form {
 public:
  // C is added before B but follows it in tab order, so a walk in creation order would go from A
  // to C and fail. The push button shares the group at tab order 3, and Down from C has to pass
  // over it and wrap to A.
  explicit RadioForm(Host& host) : Form(FormSpec{"Radios", "Radios", 100, 100, {}}, host) {
    Add(TestForm::Row("Group", Kind::GroupBox, "", "", 0));
    Add(TestForm::Row("A", Kind::RadioButton, "Group", "a", 0));
    Add(TestForm::Row("C", Kind::RadioButton, "Group", "c", 2));
    Add(TestForm::Row("B", Kind::RadioButton, "Group", "b", 1));
    Add(TestForm::Row("Button", Kind::BitButton, "Group", "button", 3));
    Add(TestForm::Row("Other", Kind::GroupBox, "", "", 1));
    Add(TestForm::Row("D", Kind::RadioButton, "Other", "d", 0));
    for (const char* name : {"A", "B", "C", "D", "Button"}) {
      Control& c = Find(name);
      c.events.enter = [this, &c] { log.push_back("enter:" + c.Name()); };
      c.events.click = [this, &c] { log.push_back("click:" + c.Name()); };
    }
  }
  Log log;
};

class RadioArrowTest : public ::testing::Test {
 protected:
  void Start(const char* name) {
    form.SetChecked(form.Find(name), true);
    form.SetFocus(form.Find(name));
    form.log.clear();
  }
  std::string Checked() const {
    std::string names;
    for (const char* name : {"A", "B", "C", "D"}) {
      if (form.Find(name).Checked()) names += name;
    }
    return names;
  }

  ScriptedHost host;
  RadioForm form{host};
};

TEST_F(RadioArrowTest, ArrowsMoveToTheNeighbourInTabOrderWrappingAndClickIt) {
  struct Case {
    const char* from;
    Key key;
    const char* to;
  };
  const Case cases[] = {
      {"A", Key::Down, "B"}, {"A", Key::Right, "B"}, {"B", Key::Down, "C"}, {"C", Key::Down, "A"},
      {"C", Key::Up, "B"},   {"B", Key::Left, "A"},  {"A", Key::Up, "C"},
  };
  for (const Case& c : cases) {
    Start(c.from);
    form.UserKey(c.key);
    const std::string to = c.to;
    EXPECT_EQ(form.Focused()->Name(), to) << c.from;
    // Checked the one reached, left the other group alone, ran the handler once, as a mouse click.
    EXPECT_EQ(Checked(), c.to) << c.from;
    EXPECT_EQ(form.log, (Log{"enter:" + to, "click:" + to})) << c.from;
  }
}

TEST_F(RadioArrowTest, DisabledRadioButtonsAreSkippedAndALoneOneStays) {
  // With B disabled, Down from A lands on C. Once A is disabled too, Up finds no other button to
  // go to and logs nothing.
  form.SetEnabled(form.Find("B"), false);
  Start("A");
  form.UserKey(Key::Down);
  EXPECT_EQ(form.Focused()->Name(), "C");
  form.SetEnabled(form.Find("A"), false);
  form.log.clear();
  form.UserKey(Key::Up);
  EXPECT_EQ(form.Focused()->Name(), "C");
  EXPECT_TRUE(form.log.empty());

  // D has no other radio button in its group, so the arrow must not cross into the first group.
  Start("D");
  form.UserKey(Key::Down);
  EXPECT_EQ(form.Focused()->Name(), "D");
  EXPECT_TRUE(form.log.empty());
}

TEST_F(RadioArrowTest, ArrowsOnOtherControlsLeaveTheRadioButtonsAlone) {
  Start("A");
  form.SetFocus(form.Find("Button"));
  form.log.clear();
  for (Key key : {Key::Up, Key::Down, Key::Left, Key::Right}) form.UserKey(key);
  EXPECT_TRUE(form.log.empty());
  EXPECT_EQ(Checked(), "A");
}

TEST_F(RadioArrowTest, AHandlerShowingABoxOnTheWayDropsTheClick) {
  // Replaces B's logging handler. The focus stays on B after the box, but the click that would
  // take the check mark from A is dropped.
  form.Find("B").events.enter = [this] { form.GetHost().ShowMessage(platform::BoxKind::Plain, "x"); };
  Start("A");
  form.UserKey(Key::Down);
  EXPECT_EQ(form.Focused()->Name(), "B");
  EXPECT_EQ(Checked(), "A");
}

}  // namespace
}  // namespace toolkit_test
