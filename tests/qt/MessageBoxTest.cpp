// The program's message boxes as real Qt boxes: how each way of closing them is reported, and
// what they show.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "ModalAnswers.h"
#include "qt/QtHost.h"

namespace qt_test {
namespace {

using platform::BoxKind;
using platform::BoxResult;

// The name becomes part of the test's name, so it must be unique in its list and hold only letters
// and digits.
struct ClosingCase {
  const char* name;
  BoxKind kind;
  BoxAnswer answer;
  BoxResult expected;
};

// GoogleTest finds this by argument lookup and prints the name in place of the struct's raw bytes.
void PrintTo(const ClosingCase& c, std::ostream* os) {
  *os << c.name;
}

class BoxClosingTest : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(BoxClosingTest, ReportsHowTheBoxWasClosed) {
  qt::QtHost host(QStringLiteral("setup"));
  // Set up before ShowMessage, which does not return until the box is closed.
  ModalAnswers answers({AnswerBox(GetParam().answer)});
  EXPECT_EQ(host.ShowMessage(GetParam().kind, "Would you like to continue?"), GetParam().expected);
  // Catches a host that returns the expected result without having opened a box.
  EXPECT_TRUE(answers.AllAnswered());
}

INSTANTIATE_TEST_SUITE_P(
    QtHost, BoxClosingTest,
    ::testing::Values(
        ClosingCase{"WarningYes", BoxKind::Warning, ClickOn("&Yes"), BoxResult::Yes},
        ClosingCase{"WarningNo", BoxKind::Warning, ClickOn("&No"), BoxResult::No},
        ClosingCase{"WarningEnterIsYes", BoxKind::Warning, PressKey(Qt::Key_Return), BoxResult::Yes},
        ClosingCase{"WarningEscapeIsNo", BoxKind::Warning, PressKey(Qt::Key_Escape), BoxResult::No},
        ClosingCase{"WarningLetterN", BoxKind::Warning, PressKey(Qt::Key_N), BoxResult::No},
        // The title bar's close box is not the No button, although No is the escape button.
        ClosingCase{"WarningCloseBox", BoxKind::Warning, CloseWindow(), BoxResult::Closed},
        ClosingCase{"ErrorOk", BoxKind::Error, ClickOn("OK"), BoxResult::Ok},
        ClosingCase{"ErrorEscape", BoxKind::Error, PressKey(Qt::Key_Escape), BoxResult::Ok},
        ClosingCase{"ErrorCloseBox", BoxKind::Error, CloseWindow(), BoxResult::Closed},
        ClosingCase{"PlainEnter", BoxKind::Plain, PressKey(Qt::Key_Return), BoxResult::Ok}),
    [](const auto& info) { return std::string(info.param.name); });

// What a box of one kind must look like. Button labels include their ampersands, as they are
// compared with the text the buttons hold.
struct LookCase {
  const char* name;
  BoxKind kind;
  const char* title;
  QMessageBox::Icon icon;
  QStringList buttons;
  const char* defaultButton;
  const char* escapeButton;
};

void PrintTo(const LookCase& c, std::ostream* os) {
  *os << c.name;
}

class BoxLookTest : public ::testing::TestWithParam<LookCase> {};

// Escape closes all three kinds of box, so one answer serves every case, and the look is recorded
// just before the key is sent.
TEST_P(BoxLookTest, ShowsCaptionIconAndButtonsCentredOnTheScreen) {
  const LookCase& look = GetParam();
  qt::QtHost host(QStringLiteral("setup"));
  BoxSeen seen;
  ModalAnswers answers({AnswerBox(PressKey(Qt::Key_Escape), &seen)});
  // Carriage returns must arrive as line feeds: two in a row give the empty line that is expected
  // in seen.text below.
  host.ShowMessage(look.kind, "First line\r\rAfter an empty line");

  // Stops here if no box came, since the checks below would then compare mere default values.
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.title, QString::fromLatin1(look.title));
  EXPECT_EQ(seen.icon, look.icon);
  EXPECT_EQ(seen.buttons, look.buttons);
  EXPECT_EQ(seen.defaultButton, QString::fromLatin1(look.defaultButton));
  EXPECT_EQ(seen.escapeButton, QString::fromLatin1(look.escapeButton));
  EXPECT_EQ(seen.text, QStringLiteral("First line\n\nAfter an empty line"));
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Leaves room for rounding when sizes are halved: one pixel off in both directions gives 1 + 1 =
  // 2.
  EXPECT_LE((seen.frame.center() - screen.center()).manhattanLength(), 2);
  EXPECT_LE(seen.width, screen.width() / 2);
}

INSTANTIATE_TEST_SUITE_P(
    QtHost, BoxLookTest,
    ::testing::Values(
        LookCase{"Error", BoxKind::Error, "Error", QMessageBox::Critical, {"OK"}, "OK", "OK"},
        LookCase{
            "Warning", BoxKind::Warning, "Warning", QMessageBox::Warning, {"&Yes", "&No"}, "&Yes", "&No"},
        LookCase{
            "PlainHasTheApplicationTitle", BoxKind::Plain, "setup", QMessageBox::NoIcon, {"OK"}, "OK", "OK"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QtHost, WrapsALongTextWithinHalfTheScreen) {
  qt::QtHost host(QStringLiteral("setup"));
  BoxSeen seen;
  ModalAnswers answers({AnswerBox(ClickOn("OK"), &seen)});
  std::string text;
  // Twelve times 48 characters make 576 without a line break, so the box can stay within half the
  // screen only by wrapping.
  for (int i = 0; i < 12; ++i) text += "Please check if the zok.zok file is accessible. ";
  host.ShowMessage(BoxKind::Error, text);
  ASSERT_TRUE(seen.shown);
  EXPECT_LE(seen.width, QGuiApplication::primaryScreen()->availableGeometry().width() / 2);
}

}  // namespace
}  // namespace qt_test
