// Qt's focus follows the model's: after every key, click and message box, and with the whole
// text of an edit selected when the focus enters it other than by a click into it.

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "DialogWindowFixture.h"
#include "ModalAnswers.h"

namespace qt_test {
namespace {

constexpr char kNotANumber[] = "The value you have typed doesn't seem to be a valid number !";

struct LeaveCase {
  const char* name;
  std::function<void(DialogWindowFixture&)> leave;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
  *os << c.name;
}

class RefusedEntryTest : public DialogWindowFixture, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(RefusedEntryTest, TheBoxClosesOntoTheRefusedEditAndTheActionIsDropped) {
  Type(QStringLiteral("abc"));  // replaces the selected "30"
  BoxSeen seen;
  {
    ModalAnswers answers({AnswerBox(ClickOn("OK"), &seen)});
    GetParam().leave(*this);
  }
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.title, QStringLiteral("setup"));
  EXPECT_EQ(seen.text, QString::fromLatin1(kNotANumber));

  // The window system hands the activation back in its own time.
  ASSERT_TRUE(QTest::qWaitForWindowActive(view_.get()));
  EXPECT_EQ(ModelFocus(), &Control("MemUpdEdit"));
  EXPECT_EQ(QApplication::focusWidget(), Edit("MemUpdEdit"));
  EXPECT_EQ(Edit("MemUpdEdit")->selectedText(), QStringLiteral("abc"));
  // Whatever was pressed did not happen.
  EXPECT_EQ(CurrentPage(), 0);
  EXPECT_TRUE(Control("MemFreeCheckBox").Checked());
  EXPECT_TRUE(static_cast<QCheckBox*>(Widget("MemFreeCheckBox"))->isChecked());
  EXPECT_FALSE(host_->EventLoopEndRequested());

  Type(QStringLiteral("45"));  // typing goes on in the edit
  EXPECT_EQ(Edit("MemUpdEdit")->text(), QStringLiteral("45"));
}

INSTANTIATE_TEST_SUITE_P(
    FormView, RefusedEntryTest,
    ::testing::Values(
        LeaveCase{"Tab", [](DialogWindowFixture& f) { f.Press(Qt::Key_Tab); }},
        LeaveCase{"Enter", [](DialogWindowFixture& f) { f.Press(Qt::Key_Return); }},
        LeaveCase{"CtrlTab", [](DialogWindowFixture& f) { f.Press(Qt::Key_Tab, Qt::ControlModifier); }},
        LeaveCase{"ClickOnAnotherEdit", [](DialogWindowFixture& f) { f.Click("CPUUpdEdit"); }},
        LeaveCase{"ClickOnACheckBox", [](DialogWindowFixture& f) { f.Click("MemFreeCheckBox"); }},
        LeaveCase{"ClickOnDontSaveAndQuit", [](DialogWindowFixture& f) { f.Click("BitBtn1"); }},
        LeaveCase{"ClickOnAnotherTab", [](DialogWindowFixture& f) { f.ClickTab(1); }}),
    [](const auto& info) { return std::string(info.param.name); });

class FocusTest : public DialogWindowFixture {};

TEST_F(FocusTest, TheFirstActivationPutsTheFocusInTheFirstEditWithItsTextSelected) {
  EXPECT_EQ(QApplication::focusWidget(), Edit("MemUpdEdit"));
  EXPECT_EQ(Edit("MemUpdEdit")->selectedText(), QStringLiteral("30"));
}

TEST_F(FocusTest, EnteringAnEditByKeySelectsItsTextAndByAClickPlacesTheCursor) {
  Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Edit("CPUUpdEdit"));
  EXPECT_EQ(Edit("CPUUpdEdit")->selectedText(), QStringLiteral("5"));

  Press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), Edit("MemUpdEdit"));
  EXPECT_EQ(Edit("MemUpdEdit")->selectedText(), QStringLiteral("30"));

  Click("DelayEdit");
  EXPECT_EQ(ModelFocus(), &Control("DelayEdit"));
  EXPECT_EQ(QApplication::focusWidget(), Edit("DelayEdit"));
  EXPECT_FALSE(Edit("DelayEdit")->hasSelectedText());
}

TEST_F(FocusTest, ACheckBoxTogglesOnceByClickAndBySpace) {
  Click("MemFreeCheckBox");
  EXPECT_FALSE(Control("MemFreeCheckBox").Checked());
  EXPECT_FALSE(static_cast<QCheckBox*>(Widget("MemFreeCheckBox"))->isChecked());
  EXPECT_FALSE(Edit("FreePhysEdit")->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), Widget("MemFreeCheckBox"));

  Press(Qt::Key_Space);
  EXPECT_TRUE(Control("MemFreeCheckBox").Checked());
  EXPECT_TRUE(static_cast<QCheckBox*>(Widget("MemFreeCheckBox"))->isChecked());
  EXPECT_TRUE(Edit("FreePhysEdit")->isEnabled());
}

// A paste from the context menu of another edit would change a field the focus is not in.
TEST_F(FocusTest, OnlyTheFocusedEditOpensItsContextMenu) {
  const auto openMenu = [](QWidget* edit) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, edit->rect().center(),
                            edit->mapToGlobal(edit->rect().center()));
    QApplication::sendEvent(edit, &event);
    QWidget* menu = QApplication::activePopupWidget();
    if (menu != nullptr) menu->close();
    return menu != nullptr;
  };
  EXPECT_FALSE(openMenu(Edit("CPUUpdEdit")));
  EXPECT_TRUE(openMenu(Edit("MemUpdEdit")));
}

TEST_F(FocusTest, EscapeDoesNothing) {
  Press(Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), Edit("MemUpdEdit"));
  EXPECT_EQ(Edit("MemUpdEdit")->text(), QStringLiteral("30"));
  EXPECT_TRUE(view_->isVisible());
}

TEST_F(FocusTest, TheWindowRefusesToCloseOnTheWindowSystemsRequest) {
  QCloseEvent close;
  QApplication::sendEvent(view_->windowHandle(), &close);
  EXPECT_FALSE(close.isAccepted());
  EXPECT_FALSE(view_->close());
  EXPECT_TRUE(view_->isVisible());
  EXPECT_FALSE(host_->EventLoopEndRequested());
  EXPECT_EQ(QApplication::focusWidget(), Edit("MemUpdEdit"));
}

// The window refuses every close, so the end must come from the button through the event loop.
TEST_F(FocusTest, DontSaveAndQuitEndsTheRunningEventLoop) {
  QTimer::singleShot(0, view_.get(), [this] { Click("BitBtn1"); });
  QTimer::singleShot(5000, view_.get(), [] { QCoreApplication::exit(1); });  // rather fail than hang
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(host_->EventLoopEndRequested());
}

}  // namespace
}  // namespace qt_test
