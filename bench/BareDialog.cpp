// The yardstick for the program's start-up: the settings dialog's widgets built straight from its
// form description, with the same Qt widget classes, places, captions, pictures and fonts, in a
// plain window shown centred. No control model, no settings file, no handlers: what is left is
// what Qt itself costs for this dialog. Design pixels are used as they are, so run it at 96 dpi.

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <string>
#include <utility>

#include "qt/DialogFonts.h"
#include "setup1/PagesDlgForm.h"

namespace {

using toolkit::ControlSpec;
using toolkit::Kind;

// Pictures as a careful Qt program has them: XPM resources decoded while the window is built, the
// format named and detection off, so that Qt does not load its image-format plugins to guess it.
QPixmap Resource(const std::string& name, const char* suffix = "") {
  QImageReader reader(
      QStringLiteral(":/assets/%1%2.xpm").arg(QString::fromStdString(name), QLatin1String(suffix)), "xpm");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

// Both sizes of a button's glyph, the normal image on the left half and the disabled one on the right.
QIcon Glyph(const std::string& name) {
  QIcon glyph;
  for (const auto& [suffix, ratio] : {std::pair{"", 1.0}, std::pair{"@2x", 2.0}}) {
    const QPixmap both = Resource(name, suffix);
    const int half = both.width() / 2;
    QPixmap normal = both.copy(0, 0, half, both.height());
    QPixmap disabled = both.copy(half, 0, half, both.height());
    normal.setDevicePixelRatio(ratio);
    disabled.setDevicePixelRatio(ratio);
    glyph.addPixmap(normal, QIcon::Normal);
    glyph.addPixmap(disabled, QIcon::Disabled);
  }
  return glyph;
}

QWidget* CreateWidget(const ControlSpec& description, QWidget* parent) {
  const QString caption = QString::fromStdString(description.caption);
  switch (description.kind) {
    case Kind::Panel:
      return new QWidget(parent);
    case Kind::Notebook:
      return new QTabWidget(parent);
    case Kind::TabSheet: {
      auto* page = new QWidget;
      static_cast<QTabWidget*>(parent)->addTab(page, caption);
      return page;
    }
    case Kind::GroupBox:
      return new QGroupBox(caption, parent);
    case Kind::Label: {
      auto* label = new QLabel(caption, parent);
      label->setTextFormat(Qt::PlainText);
      return label;
    }
    case Kind::Edit:
      return new QLineEdit(caption, parent);
    case Kind::CheckBox:
      return new QCheckBox(caption, parent);
    case Kind::RadioButton:
      return new QRadioButton(caption, parent);
    case Kind::BitButton: {
      auto* button = new QPushButton(Glyph(description.picture), caption, parent);
      button->setIconSize(button->icon().availableSizes().value(0));
      return button;
    }
    case Kind::ColorPanel: {
      auto* panel = new QFrame(parent);
      panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
      panel->setAutoFillBackground(true);
      return panel;
    }
    case Kind::Picture: {
      auto* picture = new QLabel(parent);
      picture->setPixmap(Resource(description.picture));
      return picture;
    }
  }
  return new QWidget(parent);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/app_icon.xpm")));
  qt::InstallFontSubstitutes();

  const toolkit::FormSpec& form = setup1::PagesDlgFormSpec();
  QWidget window;
  window.setWindowTitle(QString::fromStdString(form.caption));
  window.setFixedSize(form.clientWidth, form.clientHeight);
  window.setFont(qt::FontOf(form.font));

  QHash<QString, QWidget*> byName;
  for (const ControlSpec& description : setup1::PagesDlgControlSpecs()) {
    QWidget* parent =
        description.parent.empty() ? &window : byName.value(QString::fromStdString(description.parent));
    QWidget* widget = CreateWidget(description, parent);
    if (!description.font.family.empty()) widget->setFont(qt::FontOf(description.font));
    if (description.kind == Kind::Label || description.kind == Kind::Picture) {
      widget->move(description.bounds.left, description.bounds.top);
      widget->adjustSize();  // labels fit their caption, pictures their image
    } else if (description.kind != Kind::TabSheet) {
      widget->setGeometry(description.bounds.left, description.bounds.top, description.bounds.width,
                          description.bounds.height);
    }
    byName.insert(QString::fromStdString(description.name), widget);
  }

  window.move(window.screen()->availableGeometry().center() - window.rect().center());
  window.show();
  return QApplication::exec();
}
