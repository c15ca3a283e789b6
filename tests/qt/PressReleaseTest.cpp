// A click is a press and a release over the same control; a held key clicks once. Real mouse
// presses, moves and releases, and the key events the keyboard's auto-repeat sends.

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QKeyEvent>
#include <QTest>
#include <functional>
#include <memory>

#include "DialogWindowFixture.h"
#include "ModalAnswers.h"

namespace qt_test {
namespace {

using toolkit::Change;

// What a click can have done.
struct Effects {
  bool loopEnded = false;
  int launches = 0;
  bool memFreeChecked = false;
  bool useWavChecked = false;
  int colorDialogs = 0;
};

struct ClickCase {
  const char* name;  // the control pressed
  int page;
  std::function<bool(const Effects&)> clicked;  // whether its click ran
};

void PrintTo(const ClickCase& c, std::ostream* os) {
  *os << c.name;
}

class WindowPressTest : public DialogWindowFixture, public ::testing::WithParamInterface<ClickCase> {
 protected:
  void SetUp() override {
    DialogWindowFixture::SetUp();
    if (GetParam().page != 0) ClickTab(GetParam().page);
    target_ = Widget(GetParam().name);
  }

  bool Clicked() const {
    return GetParam().clicked({host_->EventLoopEndRequested(), static_cast<int>(documents_.opened.size()),
                               Control("MemFreeCheckBox").Checked(), Control("UseWAV").Checked(),
                               colorDialogs_});
  }
  bool ShownPressed() const {
    auto* button = qobject_cast<QAbstractButton*>(target_);
    return button != nullptr && button->isDown();
  }
  void PressOnTarget() {
    QTest::mousePress(target_, Qt::LeftButton, Qt::NoModifier, target_->rect().center());
  }
  void ReleaseOnTarget() {
    QTest::mouseRelease(target_, Qt::LeftButton, Qt::NoModifier, target_->rect().center());
  }

  // Every colour dialog a click opens is counted and cancelled.
  ModalAnswers::Step CancelColorDialog() {
    return {[](QWidget& modal) { return qobject_cast<QColorDialog*>(&modal) != nullptr; },
            [this](QWidget& modal) {
              ++colorDialogs_;
              static_cast<QColorDialog&>(modal).reject();
            }};
  }

  QWidget* target_ = nullptr;
  int colorDialogs_ = 0;
};

TEST_P(WindowPressTest, APressSlidOffDoesNothingAndAReleaseOverTheControlClicks) {
  ModalAnswers answers({CancelColorDialog()});
  const bool drawnPressed = qobject_cast<QAbstractButton*>(target_) != nullptr;

  PressOnTarget();
  EXPECT_EQ(ShownPressed(), drawnPressed);
  const QPoint elsewhere(2, 2);  // the empty top left corner of the window
  QTest::mouseMove(view_.get(), elsewhere);
  QTest::mouseRelease(view_.get(), Qt::LeftButton, Qt::NoModifier, elsewhere);
  EXPECT_FALSE(Clicked());
  EXPECT_FALSE(ShownPressed());

  PressOnTarget();
  EXPECT_FALSE(Clicked());  // not on the way down
  ReleaseOnTarget();
  EXPECT_TRUE(Clicked());
  EXPECT_FALSE(ShownPressed());
}

TEST_P(WindowPressTest, ThePressClicksIfTheWindowIsActiveAgainAtTheRelease) {
  ModalAnswers answers({CancelColorDialog()});
  {
    // Another window active at the release: no click.
    QWidget other;
    other.show();
    PressOnTarget();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ReleaseOnTarget();
    EXPECT_FALSE(Clicked());
    EXPECT_FALSE(ShownPressed());
    // The activation taken and handed back between the press and the release: the click stands.
    view_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view_.get()));
    PressOnTarget();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  }
  view_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(view_.get()));
  ReleaseOnTarget();
  EXPECT_TRUE(Clicked());
  EXPECT_FALSE(ShownPressed());
}

INSTANTIATE_TEST_SUITE_P(
    FormView, WindowPressTest,
    ::testing::Values(ClickCase{"SaveBtn", 0, [](const Effects& e) { return e.loopEnded; }},
                      ClickCase{"BitBtn1", 0, [](const Effects& e) { return e.loopEnded; }},
                      ClickCase{"MemFreeCheckBox", 0, [](const Effects& e) { return !e.memFreeChecked; }},
                      ClickCase{"UseWAV", 1, [](const Effects& e) { return e.useWavChecked; }},
                      ClickCase{"LowColorChange", 2, [](const Effects& e) { return e.colorDialogs == 1; }},
                      ClickCase{"LowColorPanel", 2, [](const Effects& e) { return e.colorDialogs == 1; }},
                      ClickCase{"VisitWebBtn", 3, [](const Effects& e) { return e.launches == 1; }}),
    [](const auto& info) { return std::string(info.param.name); });

// What the keyboard sends while a key is held: the first press, then for every repeat a release
// and a press both marked as auto-repeated, then the last release.
class HeldKeyTest : public DialogWindowFixture {
 protected:
  static void Send(QEvent::Type type, Qt::Key key, bool autoRepeat) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString(),
                    autoRepeat);
    QApplication::sendEvent(target, &event);
  }

  static void HoldDown(Qt::Key key, int repeats) {
    Send(QEvent::KeyPress, key, false);
    for (int i = 0; i < repeats; ++i) {
      Send(QEvent::KeyRelease, key, true);
      Send(QEvent::KeyPress, key, true);
    }
  }
  static void LetGo(Qt::Key key) { Send(QEvent::KeyRelease, key, false); }

  // Counts the control's changes of its checked state from now on.
  std::shared_ptr<int> CountToggles(const char* name) {
    auto toggles = std::make_shared<int>(0);
    dialog_->Subscribe([control = &Control(name), toggles](const toolkit::Control& changed, Change change) {
      if (&changed == control && change == Change::Checked) ++*toggles;
    });
    return toggles;
  }
};

TEST_F(HeldKeyTest, SpaceHeldOnAButtonClicksItOnceOnTheWayUp) {
  ClickTab(3);
  Press(Qt::Key_Tab);
  ASSERT_EQ(ModelFocus(), &Control("VisitWebBtn"));
  HoldDown(Qt::Key_Space, 40);
  EXPECT_TRUE(static_cast<QAbstractButton*>(Widget("VisitWebBtn"))->isDown());
  EXPECT_TRUE(documents_.opened.empty());
  LetGo(Qt::Key_Space);
  EXPECT_EQ(documents_.opened.size(), 1u);
  EXPECT_FALSE(static_cast<QAbstractButton*>(Widget("VisitWebBtn"))->isDown());
}

TEST_F(HeldKeyTest, SpaceHeldOnACheckBoxTogglesItOnce) {
  Press(Qt::Key_Return);
  Press(Qt::Key_Return);  // by the Enter chain to the optimisation switch
  ASSERT_EQ(ModelFocus(), &Control("MemFreeCheckBox"));
  const auto toggles = CountToggles("MemFreeCheckBox");
  HoldDown(Qt::Key_Space, 40);
  LetGo(Qt::Key_Space);
  EXPECT_EQ(*toggles, 1);
  EXPECT_FALSE(Control("MemFreeCheckBox").Checked());
}

TEST_F(HeldKeyTest, TabHeldMovesOnWithEveryRepeat) {
  ASSERT_EQ(ModelFocus(), &Control("MemUpdEdit"));
  HoldDown(Qt::Key_Tab, 1);
  LetGo(Qt::Key_Tab);
  EXPECT_EQ(ModelFocus(), &Control("MemFreeCheckBox"));
}

}  // namespace
}  // namespace qt_test
