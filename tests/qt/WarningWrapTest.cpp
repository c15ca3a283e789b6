// The version warning on a screen as wide as a common desktop's: its text is wrapped only where a
// line would pass half the screen's width.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTextLayout>

#include "ModalAnswers.h"
#include "qt/QtHost.h"

namespace qt_test {
namespace {

// The message is built from this constant and its first shown line is compared with it, so the two
// texts cannot drift apart.
constexpr char kFirstSentence[] =
    "This version of the ZOK Setup program might not be compatible with your ZOK version.";

// The lines the label shows, wrapped at its width as it draws them.
QStringList ShownLines(const QLabel& label) {
  QStringList lines;
  // Each \n starts a paragraph of its own, and an empty paragraph still yields one empty line, so
  // blank lines are counted too.
  for (const QString& paragraph : label.text().split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      // The width must be set before the text range is read or the next line is created, since it
      // decides where this line ends.
      line.setLineWidth(label.contentsRect().width());
      lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
  }
  return lines;
}

TEST(WarningWrapTest, VersionWarningKeepsItsFirstSentenceOnOneLine) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  ASSERT_GE(screen.width(), 1280) << "this test needs a screen as wide as the one it is set up with";
  qt::QtHost host(QStringLiteral("setup"));
  QStringList lines;
  int textWidth = 0;
  int textHeight = 0;
  int lineHeight = 0;
  const ModalAnswers::Step yes = AnswerBox(ClickOn("&Yes"));
  // The label is measured while the box is open and before the click that answers it. A failed
  // ASSERT in here leaves just the lambda, so the click is then not made.
  ModalAnswers answers({{yes.answers, [&](QWidget& box) {
                           const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                           ASSERT_NE(label, nullptr);
                           lines = ShownLines(*label);
                           textWidth = label->width();
                           textHeight = label->contentsRect().height();
                           lineHeight = QFontMetrics(label->font()).height();
                           yes.act(box);
                         }}});
  host.ShowMessage(platform::BoxKind::Warning,
                   std::string(kFirstSentence) +
                       "\r\r(Your ZOK version          : 24 )\r(This Setup is for version : 25 )\r\r"
                       "Would you like to continue?");
  // Without an answered box the measurements below would still hold their initial zeros.
  ASSERT_TRUE(answers.AllAnswered());
  // The six are the sentence, a blank, two version lines, a blank and the question; a seventh
  // would mean that one of them was wrapped.
  EXPECT_EQ(lines.size(), 6) << lines.join(QLatin1Char('|')).toStdString();
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.first().toStdString(), kFirstSentence);
  EXPECT_LE(textWidth, screen.width() / 2);
  EXPECT_GE(textHeight, lineHeight * lines.size()) << "the text is cut off";
}

}  // namespace
}  // namespace qt_test
