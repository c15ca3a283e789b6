// The window's focus follows the model's, in every view: after every key, click and message box, and
// with the whole text of an edit selected when the focus enters it other than by a click into it.

#include <functional>
#include <ostream>
#include <string>

#include "ViewFixture.h"

namespace views_test {
namespace {

// Compared character by character with the text in the box, including the space before the
// exclamation mark.
constexpr char kNotANumber[] = "The value you have typed doesn't seem to be a valid number !";

// One way of leaving the edit. The action takes the view as an argument because the cases are
// created before any fixture exists.
struct LeaveCase {
  const char* name;
  std::function<void(ViewDriver&)> leave;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
  *os << c.name;
}

class SharedRefusedEntryTest : public ViewFixture, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(SharedRefusedEntryTest, TheBoxClosesOntoTheRefusedEditAndTheActionIsDropped) {
  TypeText("abc");  // replaces the selected "30"
  // The action opens a box and cannot finish until it is closed, so it runs inside ClickInBox,
  // which presses OK meanwhile.
  const ShownBox seen = ClickInBox("OK", [this] { GetParam().leave(*this); });
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.title, "setup");
  EXPECT_EQ(seen.text, kNotANumber);

  // The activation has to come back from the box before the window's own focus can be compared
  // with the model's.
  ASSERT_TRUE(WaitUntilActive());
  EXPECT_EQ(ModelFocus(), &Control("MemUpdEdit"));
  EXPECT_EQ(ShownFocus(), &Control("MemUpdEdit"));
  // The refused text is selected as a whole, so the "45" typed below replaces it and does not give
  // "abc45".
  EXPECT_EQ(ShownSelection("MemUpdEdit"), "abc");
  // Whatever was pressed did not happen.
  EXPECT_EQ(CurrentPage(), 0);
  // The box starts out checked, so a click that got through would show as unchecked. All the
  // checks run for every case, whichever control was pressed.
  EXPECT_TRUE(Control("MemFreeCheckBox").Checked());
  EXPECT_TRUE(ShownChecked("MemFreeCheckBox"));
  EXPECT_FALSE(EventLoopEndRequested());

  TypeText("45");  // typing goes on in the edit
  EXPECT_EQ(ShownText("MemUpdEdit"), "45");
  EXPECT_EQ(Control("MemUpdEdit").Text(), "45");
}

INSTANTIATE_TEST_SUITE_P(
    View, SharedRefusedEntryTest,
    ::testing::Values(
        LeaveCase{"Tab", [](ViewDriver& view) { view.SendKey(ViewKey::Tab); }},
        LeaveCase{"Enter", [](ViewDriver& view) { view.SendKey(ViewKey::Enter); }},
        LeaveCase{"CtrlTab", [](ViewDriver& view) { view.SendKey(ViewKey::Tab, kWithCtrl); }},
        LeaveCase{"ClickOnAnotherEdit", [](ViewDriver& view) { view.ClickControl("CPUUpdEdit"); }},
        LeaveCase{"ClickOnACheckBox", [](ViewDriver& view) { view.ClickControl("MemFreeCheckBox"); }},
        LeaveCase{"ClickOnDontSaveAndQuit", [](ViewDriver& view) { view.ClickControl("BitBtn1"); }},
        LeaveCase{"ClickOnAnotherTab", [](ViewDriver& view) { view.ClickPageTab(1); }}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

class SharedFocusTest : public ViewFixture {};

TEST_F(SharedFocusTest, TheFirstActivationPutsTheFocusInTheFirstEditWithItsTextSelected) {
  // No input has been sent: this is the state the fixture's set-up leaves, and the other tests
  // here start from it.
  EXPECT_EQ(ShownFocus(), &Control("MemUpdEdit"));
  EXPECT_EQ(ShownSelection("MemUpdEdit"), "30");
}

TEST_F(SharedFocusTest, EnteringAnEditByKeySelectsItsTextAndByAClickPlacesTheCursor) {
  SendKey(ViewKey::Tab);
  EXPECT_EQ(ShownFocus(), &Control("CPUUpdEdit"));
  EXPECT_EQ(ShownSelection("CPUUpdEdit"), "5");

  // Coming back selects the text again, so the selection belongs to every entry by key, not just
  // to the first.
  SendKey(ViewKey::Tab, kWithShift);
  EXPECT_EQ(ShownFocus(), &Control("MemUpdEdit"));
  EXPECT_EQ(ShownSelection("MemUpdEdit"), "30");

  ClickControl("DelayEdit");
  EXPECT_EQ(ModelFocus(), &Control("DelayEdit"));
  EXPECT_EQ(ShownFocus(), &Control("DelayEdit"));
  // Empty, because the click placed the cursor and selected nothing.
  EXPECT_EQ(ShownSelection("DelayEdit"), "");
}

TEST_F(SharedFocusTest, ACheckBoxTogglesOnceByClickAndBySpace) {
  ClickControl("MemFreeCheckBox");
  // A click that toggled twice would leave the box checked and fail here. Space then brings it
  // back to checked, so both directions are covered.
  EXPECT_FALSE(Control("MemFreeCheckBox").Checked());
  EXPECT_FALSE(ShownChecked("MemFreeCheckBox"));
  // FreePhysEdit is enabled only while this box is checked; other tests rely on that when they
  // move on with Tab.
  EXPECT_FALSE(ShownEnabled("FreePhysEdit"));
  EXPECT_EQ(ShownFocus(), &Control("MemFreeCheckBox"));

  SendKey(ViewKey::Space);
  EXPECT_TRUE(Control("MemFreeCheckBox").Checked());
  EXPECT_TRUE(ShownChecked("MemFreeCheckBox"));
  EXPECT_TRUE(ShownEnabled("FreePhysEdit"));
}

TEST_F(SharedFocusTest, EscapeDoesNothing) {
  SendKey(ViewKey::Escape);
  EXPECT_EQ(ShownFocus(), &Control("MemUpdEdit"));
  // Escape neither undoes the entry nor closes the window.
  EXPECT_EQ(ShownText("MemUpdEdit"), "30");
  EXPECT_TRUE(WindowShown());
}

// The window refuses every close, so the end must come from the button through the event loop.
TEST_F(SharedFocusTest, DontSaveAndQuitEndsTheRunningEventLoop) {
  // The click is passed in to be made while the loop runs, so its effect is seen in the loop
  // returning, with 0.
  EXPECT_EQ(RunEventLoop(
                1000, [this] { ClickControl("BitBtn1"); }, 5000),
            0);
  EXPECT_TRUE(EventLoopEndRequested());
  EXPECT_EQ(SettingsWrites(), 0);
}

}  // namespace
}  // namespace views_test
