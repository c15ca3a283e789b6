// The floors under the program's start-up: a plain Qt window of the dialog's size and caption,
// shown centred as the bare dialog is, either empty or holding one label (the dialog's first label,
// with its caption and font). What they cost, any Qt program showing such a window pays.
//
// Usage: bench_floor_window BACKGROUND [label]
//   BACKGROUND  the colour the window is filled with, as RRGGBB: an empty window is one colour even
//               when painted, so the timer is told which one it is.

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "qt/DialogFonts.h"
#include "setup1/PagesDlgForm.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc < 2) return 2;
  qt::InstallFontSubstitutes();

  const toolkit::FormSpec& form = setup1::PagesDlgFormSpec();
  QWidget window;
  window.setWindowTitle(QString::fromStdString(form.caption));
  window.setFixedSize(form.clientWidth, form.clientHeight);
  window.setFont(qt::FontOf(form.font));
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor::fromRgb(static_cast<QRgb>(std::strtoul(argv[1], nullptr, 16))));
  window.setPalette(palette);

  if (argc > 2 && std::string_view(argv[2]) == "label") {
    const auto& controls = setup1::PagesDlgControlSpecs();
    const auto first = std::find_if(controls.begin(), controls.end(), [](const toolkit::ControlSpec& c) {
      return c.kind == toolkit::Kind::Label;
    });
    auto* label = new QLabel(QString::fromStdString(first->caption), &window);
    label->setTextFormat(Qt::PlainText);
    if (!first->font.family.empty()) label->setFont(qt::FontOf(first->font));
    label->move(first->bounds.left, first->bounds.top);
    label->adjustSize();
  }

  window.move(window.screen()->availableGeometry().center() - window.rect().center());
  window.show();
  return QApplication::exec();
}
