// A click is a press and a release over the same control; a held key clicks once, when it comes up.
// Real mouse presses, moves and releases, and the keys the keyboard sends while a key is held.

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "ViewFixture.h"

namespace views_test {
namespace {

using toolkit::Change;

// What a click can have done.
struct Effects {
  // SharedWindowPressTest::Clicked fills these by position, so the order of the fields must match
  // the list there.
  bool loopEnded = false;
  std::size_t launches = 0;
  // This box starts checked, so its click shows as false here; UseWAV starts unchecked and its
  // click shows as true.
  bool memFreeChecked = false;
  bool useWavChecked = false;
  int colorDialogs = 0;
};

// One control to press. The name serves both to look up the control and to name the test, and the
// page is the index of the tab to open first.
struct ClickCase {
  const char* name;  // the control pressed
  int page;
  bool drawnPushed;                             // whether the window draws it pushed in while pressed
  std::function<bool(const Effects&)> clicked;  // whether its click ran
};

void PrintTo(const ClickCase& c, std::ostream* os) {
  *os << c.name;
}

// More than any case opens.
constexpr std::size_t kManyModals = 8;

class SharedPressTest : public ViewFixture {
 protected:
  // Press and release are separate steps, so that a test can look at the model and the window
  // between them.
  void PressOn(const toolkit::Control& control) {
    MoveMouseOver(control, 0.5, 0.5);  // its middle
    MouseButton(true);
    // The window handles the input before the test goes on to look at the result.
    Settle();
  }
  // Moves the mouse first, so naming a control other than the pressed one slides the held press
  // over to it.
  void ReleaseOver(const toolkit::Control& control) {
    MoveMouseOver(control, 0.5, 0.5);  // its middle
    MouseButton(false);
    Settle();
  }

  // Runs `body`, counting and cancelling every colour dialog it opens.
  void WithColorDialogsCancelled(const std::function<void()>& body) {
    // A colour dialog holds up the code that opened it, so the answers are set up around the body
    // and given while it runs.
    AnswerModals(
        kManyModals,
        [this](const Modal& modal) {
          if (modal.kind == ModalKind::ColorPicker) {
            ++colorDialogs_;
            return Cancel();
          }
          // Reports the failure but goes on to close the window, since one left open would keep
          // the body from returning.
          ADD_FAILURE() << "an unexpected modal window: " << modal.title;
          return CloseBox();
        },
        body);
  }

  // Counts the control's changes of its checked state from now on.
  std::shared_ptr<int> CountToggles(const char* name) {
    // Shared with the subscriber, which can outlive the caller's variable, so the counter stays
    // valid for as long as either holds it.
    auto toggles = std::make_shared<int>(0);
    Dialog().Subscribe([control = &Control(name), toggles](const toolkit::Control& changed, Change change) {
      // Counts changes, so two toggles that cancel each other out give 2, where the final state
      // would show nothing.
      if (&changed == control && change == Change::Checked) ++*toggles;
    });
    return toggles;
  }

  // Counts over the whole test and is not reset between presses.
  int colorDialogs_ = 0;
};

// Runs one control through the presses. Set-up opens its page, and Clicked() asks the case whether
// the click has taken effect.
class SharedWindowPressTest : public SharedPressTest, public ::testing::WithParamInterface<ClickCase> {
 protected:
  void SetUp() override {
    SharedPressTest::SetUp();
    // A fatal failure in the base set-up only returns from that function; without this check the
    // code below would go on without a working window.
    if (HasFatalFailure()) return;
    // Page 0 is open already, and clicking the tab of the open page would move the focus to the
    // tabs.
    if (GetParam().page != 0) ClickPageTab(GetParam().page);
    target_ = &Control(GetParam().name);
  }

  // Looks at everything since the start of the test, not since the last call. A second colour
  // dialog or launch makes the "== 1" cases false again, so a double click is caught too.
  bool Clicked() const {
    return GetParam().clicked({EventLoopEndRequested(), DocumentsOpened(),
                               Control("MemFreeCheckBox").Checked(), Control("UseWAV").Checked(),
                               colorDialogs_});
  }
  bool ShownPushed() const { return Shown(*target_).pushed; }

  // Null until SetUp has found the control, which belongs to the dialog.
  const toolkit::Control* target_ = nullptr;
};

TEST_P(SharedWindowPressTest, APressSlidOffDoesNothingAndAReleaseOverTheControlClicks) {
  WithColorDialogsCancelled([this] {
    PressOn(*target_);
    EXPECT_EQ(Dialog().Armed(), target_);
    // Being armed and being drawn pushed in are separate: LowColorPanel is armed like the others
    // but is not drawn pushed.
    EXPECT_EQ(ShownPushed(), GetParam().drawnPushed);
    MoveMouseOverBackground();
    Settle();
    // The release comes over the background, so it ends the press without a click.
    MouseButton(false);
    Settle();
    EXPECT_FALSE(Clicked());
    EXPECT_EQ(Dialog().Armed(), nullptr);
    EXPECT_FALSE(ShownPushed());

    PressOn(*target_);
    EXPECT_FALSE(Clicked());  // not on the way down
    ReleaseOver(*target_);
    EXPECT_TRUE(Clicked());
    EXPECT_EQ(Dialog().Armed(), nullptr);
    EXPECT_FALSE(ShownPushed());
  });
}

TEST_P(SharedWindowPressTest, MovingAwayAndBackBeforeTheReleaseStillClicks) {
  WithColorDialogsCancelled([this] {
    PressOn(*target_);
    // Sliding off does not let the press go; what counts is where the mouse is at the release.
    MoveMouseOverBackground();
    Settle();
    ReleaseOver(*target_);
    EXPECT_TRUE(Clicked());
  });
}

TEST_P(SharedWindowPressTest, ThePressClicksIfTheWindowIsActiveAgainAtTheRelease) {
  WithColorDialogsCancelled([this] {
    // Another window active at the release: no click.
    PressOn(*target_);
    EXPECT_EQ(ShownPushed(), GetParam().drawnPushed);
    ASSERT_TRUE(ActivateAnotherWindow());
    // The mouse is over the right control, but the window is not active, so the press ends without
    // a click.
    ReleaseOver(*target_);
    EXPECT_FALSE(Clicked());
    EXPECT_EQ(Dialog().Armed(), nullptr);
    EXPECT_FALSE(ShownPushed());
    // The activation taken and handed back between the press and the release: the click stands.
    ASSERT_TRUE(ActivateDialogWindow());
    PressOn(*target_);
    // Losing the activation does not by itself cancel a mouse press. A press held with Space
    // differs: the form lets it go as soon as it is deactivated.
    ASSERT_TRUE(ActivateAnotherWindow());
    ASSERT_TRUE(ActivateDialogWindow());
    ReleaseOver(*target_);
    EXPECT_TRUE(Clicked());
    EXPECT_FALSE(ShownPushed());
  });
}

// MemFreeCheckBox starts checked, hence the negated condition. Both ways to the colour dialog are
// covered, the button and the panel, and the panel is the one case not drawn pushed.
INSTANTIATE_TEST_SUITE_P(
    View, SharedWindowPressTest,
    ::testing::Values(
        ClickCase{"SaveBtn", 0, true, [](const Effects& e) { return e.loopEnded; }},
        ClickCase{"BitBtn1", 0, true, [](const Effects& e) { return e.loopEnded; }},
        ClickCase{"MemFreeCheckBox", 0, true, [](const Effects& e) { return !e.memFreeChecked; }},
        ClickCase{"UseWAV", 1, true, [](const Effects& e) { return e.useWavChecked; }},
        ClickCase{"LowColorChange", 2, true, [](const Effects& e) { return e.colorDialogs == 1; }},
        ClickCase{"LowColorPanel", 2, false, [](const Effects& e) { return e.colorDialogs == 1; }},
        ClickCase{"VisitWebBtn", 3, true, [](const Effects& e) { return e.launches == 1; }}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(SharedPressTest, ThePressTakesTheFocusAndTheReleaseOverTheControlClicks) {
  PressOn(Control("MemFreeCheckBox"));
  EXPECT_EQ(ModelFocus(), &Control("MemFreeCheckBox"));
  EXPECT_EQ(ShownFocus(), &Control("MemFreeCheckBox"));
  EXPECT_TRUE(ShownPushed("MemFreeCheckBox"));
  EXPECT_TRUE(Control("MemFreeCheckBox").Checked());  // nothing clicked yet

  ReleaseOver(Control("MemFreeCheckBox"));
  EXPECT_FALSE(ShownPushed("MemFreeCheckBox"));
  EXPECT_FALSE(Control("MemFreeCheckBox").Checked());
  EXPECT_FALSE(ShownChecked("MemFreeCheckBox"));
}

TEST_F(SharedPressTest, AReleaseElsewhereClicksNothing) {
  PressOn(Control("MemFreeCheckBox"));
  // A label takes no clicks itself, so this shows the press being dropped; the focus it moved
  // stays on the check box.
  ReleaseOver(Control("Label1"));
  EXPECT_FALSE(ShownPushed("MemFreeCheckBox"));
  EXPECT_TRUE(Control("MemFreeCheckBox").Checked());
  EXPECT_EQ(ShownFocus(), &Control("MemFreeCheckBox"));

  // Not even on "Dont' Save and Quit", the way out.
  PressOn(Control("BitBtn1"));
  // Neither button clicks: not the one pressed, and not the one under the mouse at the release.
  ReleaseOver(Control("SaveBtn"));
  EXPECT_FALSE(EventLoopEndRequested());
  EXPECT_EQ(SettingsWrites(), 0);
}

TEST_F(SharedPressTest, AColorPanelIsPressedWithoutTakingTheFocusAndClicksOnRelease) {
  ClickPageTab(2);
  // Opening the page moves the focus here, and the checks below need a known control that the
  // panel could have taken it from.
  ASSERT_EQ(ModelFocus(), &Control("BackColorChange"));
  PressOn(Control("LowColorPanel"));
  EXPECT_EQ(Dialog().Armed(), &Control("LowColorPanel"));
  EXPECT_EQ(ShownFocus(), &Control("BackColorChange"));
  // The press above opened nothing; the dialog comes with the release, so only the release needs
  // an answer ready.
  WithColorDialogsCancelled([this] { ReleaseOver(Control("LowColorPanel")); });
  EXPECT_EQ(colorDialogs_, 1);
  EXPECT_EQ(Dialog().Armed(), nullptr);
  EXPECT_EQ(ShownFocus(), &Control("BackColorChange"));
}

TEST_F(SharedPressTest, ADialogOpenedWhileTheMouseHoldsAButtonLetsTheButtonUp) {
  ClickPageTab(2);
  const toolkit::Control& button = Control("LowColorChange");
  // Both start as true, so the test also fails if no dialog comes up to set them.
  bool armedUnderDialog = true;
  bool pushedUnderDialog = true;
  AnswerModals(
      kManyModals,
      [&](const Modal& modal) {
        EXPECT_EQ(modal.kind, ModalKind::ColorPicker) << modal.title;
        ++colorDialogs_;
        // Read while the dialog is open: the press must already be gone by then, not just after
        // the dialog closes.
        armedUnderDialog = Dialog().Armed() != nullptr;
        pushedUnderDialog = Shown(button).pushed;
        return Cancel();
      },
      [&] {
        PressOn(button);
        ASSERT_TRUE(Shown(button).pushed);
        SendKey(ViewKey::Enter);  // the held button has the focus: Enter clicks it
        // Comes once the dialog is closed. The press was let go before it opened, so there is
        // nothing left to click.
        ReleaseOver(button);
      });
  EXPECT_EQ(colorDialogs_, 1) << "the release after the dialog clicks nothing";
  EXPECT_FALSE(armedUnderDialog);
  EXPECT_FALSE(pushedUnderDialog);
  EXPECT_EQ(Dialog().Armed(), nullptr);
  EXPECT_FALSE(Shown(button).pushed);
}

TEST_F(SharedPressTest, AHeldSpaceClicksOnceWhenItComesUp) {
  ClickControl("MemFreeCheckBox");  // the focus on the check box, now unchecked
  ASSERT_FALSE(Control("MemFreeCheckBox").Checked());
  // The number is the repeats after the first key down, so this makes six key downs and no key up.
  HoldKey(ViewKey::Space, 5);
  EXPECT_FALSE(Control("MemFreeCheckBox").Checked());
  EXPECT_TRUE(ShownPushed("MemFreeCheckBox"));
  LetGoOf(ViewKey::Space);
  EXPECT_TRUE(Control("MemFreeCheckBox").Checked());
  EXPECT_TRUE(ShownChecked("MemFreeCheckBox"));
  EXPECT_FALSE(ShownPushed("MemFreeCheckBox"));
}

TEST_F(SharedPressTest, SpaceHeldOnACheckBoxTogglesItOnce) {
  SendKey(ViewKey::Enter);
  SendKey(ViewKey::Enter);  // by the Enter chain to the optimisation switch
  ASSERT_EQ(ModelFocus(), &Control("MemFreeCheckBox"));
  // The final state would not be enough: 41 key downs that each toggled the box would leave it
  // unchecked, just as one toggle does.
  const auto toggles = CountToggles("MemFreeCheckBox");
  HoldKey(ViewKey::Space, 40);
  LetGoOf(ViewKey::Space);
  EXPECT_EQ(*toggles, 1);
  EXPECT_FALSE(Control("MemFreeCheckBox").Checked());
}

TEST_F(SharedPressTest, SpaceHeldOnAButtonClicksItOnceOnTheWayUp) {
  ClickPageTab(3);
  // Opening this page leaves the focus on the tabs, and Tab moves it to the button.
  SendKey(ViewKey::Tab);
  ASSERT_EQ(ModelFocus(), &Control("VisitWebBtn"));
  HoldKey(ViewKey::Space, 40);
  EXPECT_TRUE(ShownPushed("VisitWebBtn"));
  // Checked before the key comes up, to tell a click on the way up from one on the way down.
  EXPECT_EQ(DocumentsOpened(), 0u);
  LetGoOf(ViewKey::Space);
  EXPECT_EQ(DocumentsOpened(), 1u);
  EXPECT_FALSE(ShownPushed("VisitWebBtn"));
}

TEST_F(SharedPressTest, SpaceLetGoAfterTheFocusMovedOnClicksNothing) {
  // Unchecks the box, which disables FreePhysEdit and so decides where Tab goes below.
  ClickControl("MemFreeCheckBox");
  HoldKey(ViewKey::Space, 0);
  SendKey(ViewKey::Tab);  // to FreePhysEdit, which is now disabled: on to LogCheckBox
  // The key comes up with the focus on LogCheckBox, which never saw it go down, so neither box may
  // toggle.
  LetGoOf(ViewKey::Space);
  EXPECT_FALSE(Control("MemFreeCheckBox").Checked());
  EXPECT_FALSE(Control("LogCheckBox").Checked());
  EXPECT_FALSE(ShownPushed("MemFreeCheckBox"));
}

TEST_F(SharedPressTest, TabHeldMovesOnWithEveryRepeat) {
  ASSERT_EQ(ModelFocus(), &Control("MemUpdEdit"));
  // One key down and one repeat make two moves: to CPUUpdEdit, then to MemFreeCheckBox. Space, in
  // contrast, acts once however long it is held.
  HoldKey(ViewKey::Tab, 1);
  LetGoOf(ViewKey::Tab);
  EXPECT_EQ(ModelFocus(), &Control("MemFreeCheckBox"));
}

}  // namespace
}  // namespace views_test
