// The program's message boxes as real Qt boxes: what they show. How each way of closing them is
// reported is in the shared view suite.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "ModalAnswers.h"
#include "qt/QtHost.h"

namespace qt_test {
namespace {

using platform::BoxKind;

// One row per kind of box. The button texts keep their "&" marks and stand in the order in which
// the box lists them, because the test compares them unchanged with what Qt reports.
struct LookCase {
  const char* name;
  BoxKind kind;
  const char* title;
  QMessageBox::Icon icon;
  QStringList buttons;
  const char* defaultButton;
  const char* escapeButton;
};

// GoogleTest finds this by argument-dependent lookup and names the row in a failure instead of
// dumping its bytes.
void PrintTo(const LookCase& c, std::ostream* os) {
  *os << c.name;
}

class BoxLookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(BoxLookTest, ShowsCaptionIconAndButtonsCentredOnTheScreen) {
  const LookCase& look = GetParam();
  qt::QtHost host(QStringLiteral("setup"));
  BoxSeen seen;
  // Must exist before ShowMessage, which blocks until the box is closed. Escape ends it, and the
  // look is recorded just before the key is sent.
  ModalAnswers answers({AnswerBox(PressKey(Qt::Key_Escape), &seen)});
  host.ShowMessage(look.kind, "First line\r\rAfter an empty line");

  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.title, QString::fromLatin1(look.title));
  EXPECT_EQ(seen.icon, look.icon);
  EXPECT_EQ(seen.buttons, look.buttons);
  EXPECT_EQ(seen.defaultButton, QString::fromLatin1(look.defaultButton));
  EXPECT_EQ(seen.escapeButton, QString::fromLatin1(look.escapeButton));
  // Each "\r" comes out as "\n", so the two in a row still leave one empty line.
  EXPECT_EQ(seen.text, QStringLiteral("First line\n\nAfter an empty line"));
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Horizontal and vertical offsets are added: one pixel off in each direction, as rounding can
  // give, makes 2 and still passes.
  EXPECT_LE((seen.frame.center() - screen.center()).manhattanLength(), 2);
  EXPECT_LE(seen.width, screen.width() / 2);
}

INSTANTIATE_TEST_SUITE_P(
    QtHost, BoxLookTest,
    ::testing::Values(
        LookCase{"Error", BoxKind::Error, "Error", QMessageBox::Critical, {"OK"}, "OK", "OK"},
        LookCase{
            "Warning", BoxKind::Warning, "Warning", QMessageBox::Warning, {"&Yes", "&No"}, "&Yes", "&No"},
        LookCase{"AdministratorQuestionHasTheApplicationTitle",
                 BoxKind::AdministratorQuestion,
                 "setup",
                 QMessageBox::Question,
                 {"&Yes", "&No"},
                 "&Yes",
                 "&No"},
        LookCase{
            "PlainHasTheApplicationTitle", BoxKind::Plain, "setup", QMessageBox::NoIcon, {"OK"}, "OK", "OK"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(QtHost, WrapsALongTextWithinHalfTheScreen) {
  qt::QtHost host(QStringLiteral("setup"));
  BoxSeen seen;
  ModalAnswers answers({AnswerBox(ClickOn("OK"), &seen)});
  std::string text;
  // 48 characters twelve times make 576 without a line break, so only wrapping can keep the box
  // narrow.
  for (int i = 0; i < 12; ++i) text += "Please check if the zok.zok file is accessible. ";
  host.ShowMessage(BoxKind::Error, text);
  ASSERT_TRUE(seen.shown);
  EXPECT_LE(seen.width, QGuiApplication::primaryScreen()->availableGeometry().width() / 2);
}

}  // namespace
}  // namespace qt_test
