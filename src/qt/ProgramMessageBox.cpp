#include "qt/ProgramMessageBox.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextLayout>
#include <algorithm>

#include "qt/CentreOnScreen.h"
#include "qt/ModelText.h"

namespace qt {
namespace {

using platform::BoxKind;
using platform::BoxResult;

// One paragraph broken into lines at its spaces, none wider than `room` where its words allow.
QStringList WrappedLines(const QString& paragraph, const QFont& font, int room) {
  QTextLayout layout(paragraph, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(room);
    QString part = paragraph.mid(line.textStart(), line.textLength());
    while (part.endsWith(QLatin1Char(' '))) part.chop(1);  // the space a line was broken at
    lines << part;
  }
  layout.endLayout();
  if (lines.isEmpty()) lines << QString();
  return lines;
}

// QMessageBox reports its title bar's close box as a click on the escape button, which for the
// warning is "No"; this box remembers that it was closed through the window instead.
class ProgramBox final : public QMessageBox {
 public:
  bool ClosedByWindow() const { return closedByWindow_; }

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // sizes the box, wrapping the text
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      WrapWithinHalfTheScreen(*screen);
      CentreOnScreen(*this, *screen);
    }
    activateWindow();
  }

  // Once the text is wrapped here, QMessageBox's own sizing would narrow it again.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::LayoutRequest && wrapped_) return QDialog::event(event);
    return QMessageBox::event(event);
  }

  // QMessageBox wraps at a width of its own, narrower than half a wide screen. Here the label is
  // held at the widest line that the text breaks into within half the screen's width, the box
  // included, and the box is sized around it.
  void WrapWithinHalfTheScreen(const QScreen& screen) {
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr) return;
    const int labelFrame = label->width() - label->contentsRect().width();
    const int room = std::max(screen.geometry().width() / 2 - (width() - label->contentsRect().width()), 1);
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
      for (const QString& line : WrappedLines(paragraph, label->font(), room)) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
      }
    }
    wrapped_ = true;
    label->setWordWrap(true);
    label->setMinimumWidth(widest + labelFrame);
    layout()->activate();
    const int boxWidth = layout()->totalMinimumSize().width();
    setFixedSize(boxWidth, layout()->totalHeightForWidth(boxWidth));
  }

  void closeEvent(QCloseEvent* event) override {
    QMessageBox::closeEvent(event);
    if (event->isAccepted()) closedByWindow_ = true;
  }

 private:
  bool closedByWindow_ = false;
  bool wrapped_ = false;
};

// Every carriage return in a message starts a new line.
QString BoxText(const std::string& text) {
  QString shown = ToQString(text);
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

}  // namespace

BoxResult ShowProgramMessage(BoxKind kind, const std::string& text, const QString& applicationTitle) {
  ProgramBox box;
  box.setTextFormat(Qt::PlainText);
  box.setText(BoxText(text));
  QPushButton* yes = nullptr;
  QPushButton* no = nullptr;
  if (kind == BoxKind::Warning || kind == BoxKind::AdministratorQuestion) {
    // The desktop's authentication dialog is what marks the step that asks for root's rights.
    const bool warning = kind == BoxKind::Warning;
    box.setWindowTitle(warning ? QStringLiteral("Warning") : applicationTitle);
    box.setIcon(warning ? QMessageBox::Warning : QMessageBox::Question);
    yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
  } else {
    const bool error = kind == BoxKind::Error;
    box.setWindowTitle(error ? QStringLiteral("Error") : applicationTitle);
    box.setIcon(error ? QMessageBox::Critical : QMessageBox::NoIcon);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
  }
  box.exec();

  if (box.ClosedByWindow()) return BoxResult::Closed;
  if (yes != nullptr && box.clickedButton() == yes) return BoxResult::Yes;
  if (no != nullptr && box.clickedButton() == no) return BoxResult::No;
  return BoxResult::Ok;
}

}  // namespace qt
