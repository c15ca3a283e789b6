#include "qt/OpenFileDialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>

#include "qt/ModelText.h"

namespace qt {
namespace {

using toolkit::OpenOption;

// QFileDialog has no options for a folder that must exist or for asking before a new file name is
// taken; both are checked when the user accepts.
class ProgramFileDialog final : public QFileDialog {
 public:
  ProgramFileDialog(QWidget* parent, const std::set<OpenOption>& options)
      : QFileDialog(parent),
        fileMustExist_(options.contains(OpenOption::FileMustExist)),
        pathMustExist_(options.contains(OpenOption::PathMustExist)),
        createPrompt_(options.contains(OpenOption::CreatePrompt)) {
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::HideNameFilterDetails);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(fileMustExist_ ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  }

  void accept() override {
    const QStringList chosen = selectedFiles();
    if (!fileMustExist_ && chosen.size() == 1 && !QFileInfo::exists(chosen.front()) &&
        !Allowed(chosen.front())) {
      return;  // the dialog stays open
    }
    QFileDialog::accept();
  }

  // The name field's completion list is a window of its own that takes every click in the program
  // while it is open, and the folder reader may open it late, after the dialog has closed: it
  // closes with the dialog and opens no more.
  void done(int result) override {
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
      if (QCompleter* completer = field->completer()) {
        completer->popup()->hide();
        field->setCompleter(nullptr);
      }
    }
    QFileDialog::done(result);
  }

 private:
  bool Allowed(const QString& missingFile) {
    const QFileInfo file(missingFile);
    if (pathMustExist_ && !file.absoluteDir().exists()) {
      QMessageBox::warning(this, windowTitle(),
                           QStringLiteral("%1\nPath does not exist.\nCheck the path and try again.")
                               .arg(QDir::toNativeSeparators(file.absoluteFilePath())));
      return false;
    }
    if (!createPrompt_) return true;
    // Only asked: the file itself is never created here.
    return QMessageBox::question(this, windowTitle(),
                                 QStringLiteral("%1\nThis file does not exist.\nDo you want to create it?")
                                     .arg(QDir::toNativeSeparators(file.absoluteFilePath())),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
  }

  bool fileMustExist_;
  bool pathMustExist_;
  bool createPrompt_;
};

QString QtPatterns(const QString& patterns) {
  QStringList converted;
  for (const QString& pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString trimmed = pattern.trimmed();
    converted << (trimmed == QStringLiteral("*.*") ? QStringLiteral("*") : trimmed);
  }
  return converted.join(QLatin1Char(' '));
}

// The descriptions and patterns of "Description|pattern;pattern|...", in pairs.
QList<QPair<QString, QString>> FilterPairs(std::string_view filter) {
  const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
  QList<QPair<QString, QString>> pairs;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) pairs.append({parts[i], parts[i + 1]});
  return pairs;
}

// The 1-based position of the filter the dialog reports chosen; it reports the description alone,
// as it shows it, since the details are hidden.
int FilterPosition(std::string_view filter, const QString& chosen) {
  const QList<QPair<QString, QString>> pairs = FilterPairs(filter);
  for (qsizetype i = 0; i < pairs.size(); ++i) {
    if (pairs[i].first.simplified() == chosen.simplified()) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace

QStringList NameFilters(std::string_view filter) {
  QStringList filters;
  // The details in parentheses are hidden in the dialog, so the description shows as written.
  for (const auto& [description, patterns] : FilterPairs(filter)) {
    filters << QStringLiteral("%1 (%2)").arg(description, QtPatterns(patterns));
  }
  return filters;
}

bool RunOpenFileDialog(toolkit::OpenDialog& dialog, QWidget* parent) {
  ProgramFileDialog picker(parent, dialog.options);
  picker.setWindowTitle(ToQString(dialog.title));
  const QStringList filters = NameFilters(dialog.filter);
  if (!filters.isEmpty()) {
    picker.setNameFilters(filters);
    if (dialog.filterIndex >= 1 && dialog.filterIndex <= filters.size()) {
      picker.selectNameFilter(filters[dialog.filterIndex - 1]);
    }
  }
  // The dialog opens where the file offered lies; with none, in the current folder, never where an
  // earlier run of the dialog was left.
  if (dialog.fileName.empty()) {
    picker.setDirectory(QDir::currentPath());
  } else {
    picker.selectFile(QFile::decodeName(dialog.fileName.c_str()));
  }

  if (picker.exec() != QDialog::Accepted) return false;
  const QStringList chosen = picker.selectedFiles();
  if (chosen.isEmpty()) return false;
  dialog.fileName = QFile::encodeName(chosen.front()).toStdString();
  if (const int position = FilterPosition(dialog.filter, picker.selectedNameFilter()); position > 0) {
    dialog.filterIndex = position;
  }
  return true;
}

}  // namespace qt
