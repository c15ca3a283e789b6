#include "qt/ProgramMessageBox.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "qt/ModelText.h"

namespace qt {
namespace {

using platform::BoxKind;
using platform::BoxResult;

// QMessageBox reports its title bar's close box as a click on the escape button, which for the
// warning is "No"; this box remembers that it was closed through the window instead.
class ProgramBox final : public QMessageBox {
 public:
  bool ClosedByWindow() const { return closedByWindow_; }

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // sizes the box, wrapping the text
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QSize frame = frameGeometry().size();  // without a frame yet where the window manager adds it
      move(screen->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
    }
    activateWindow();
  }

  void closeEvent(QCloseEvent* event) override {
    QMessageBox::closeEvent(event);
    if (event->isAccepted()) closedByWindow_ = true;
  }

 private:
  bool closedByWindow_ = false;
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
  if (kind == BoxKind::Warning) {
    box.setWindowTitle(QStringLiteral("Warning"));
    box.setIcon(QMessageBox::Warning);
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
