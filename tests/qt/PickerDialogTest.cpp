// The open-file and colour dialogs behind the Host port, run for real and answered from a timer.

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "LogFileDialog.h"
#include "ModalAnswers.h"
#include "qt/OpenFileDialog.h"
#include "qt/QtHost.h"

namespace qt_test {
namespace {

using toolkit::OpenOption;

TEST(NameFilters, TurnsTheFilterPairsIntoQtFilters) {
  // The pattern "*.*" becomes "*", since Qt would match "*.*" only against names with a dot in
  // them. The description keeps its own "(*.*)".
  EXPECT_EQ(qt::NameFilters("All Files (*.*)|*.*|Text Files (*.txt)|*.txt"),
            (QStringList{"All Files (*.*) (*)", "Text Files (*.txt) (*.txt)"}));
  // Patterns are separated by ";" in the pairs but by a space in a Qt filter.
  EXPECT_EQ(qt::NameFilters("Sounds|*.wav;*.WAV"), QStringList{"Sounds (*.wav *.WAV)"});
  // Three parts make one pair and a leftover description, which is dropped.
  EXPECT_EQ(qt::NameFilters("Unpaired|*.a|Tail"), QStringList{"Unpaired (*.a)"});
  EXPECT_TRUE(qt::NameFilters("").isEmpty());
}

// Wraps an action on a file dialog as a step. Matching by type keeps the step from being spent on
// a message box shown over the dialog, and makes the cast in the action valid, because Poll acts
// only on a window that has just matched.
ModalAnswers::Step OnFileDialog(std::function<void(QFileDialog&)> act) {
  return {[](QWidget& modal) { return qobject_cast<QFileDialog*>(&modal) != nullptr; },
          [act = std::move(act)](QWidget& modal) { act(static_cast<QFileDialog&>(modal)); }};
}

// Enters a path as if typed and confirms it. The field is looked up by its object name in Qt's own
// widget dialog. QFileDialog::accept is protected, so it is invoked by name as a slot; in the same
// thread that is a direct call, so a question raised by it is answered by a later step while this
// one is still blocked here.
void ChooseFile(QFileDialog& picker, const QString& path) {
  picker.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
  QMetaObject::invokeMethod(&picker, "accept");
}

// Gives each test a fresh folder with one empty file, old.log, and a new copy of the log file
// dialog's settings. Tests build other paths in that folder with Path.
class OpenFileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    QFile existing(Path("old.log"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  }
  QString Path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

  QTemporaryDir folder_;
  qt::QtHost host_{QStringLiteral("setup")};
  toolkit::OpenDialog dialog_ = views_test::LogFileDialog();
};

TEST_F(OpenFileDialogTest, OffersTheKeptFileAndFilterAndKeepsTheNewChoice) {
  dialog_.fileName = Path("old.log").toStdString();
  // Filter indexes count from 1, while Qt's list counts from 0: 2 offers the second filter, and
  // picking nameFilters().at(2) below must come back as 3.
  dialog_.filterIndex = 2;
  QString title, offeredFilter;
  QStringList offeredFiles;
  ModalAnswers answers({OnFileDialog([&](QFileDialog& picker) {
    title = picker.windowTitle();
    offeredFilter = picker.selectedNameFilter();
    offeredFiles = picker.selectedFiles();
    picker.selectNameFilter(picker.nameFilters().at(2));
    ChooseFile(picker, Path("old.log"));
  })});

  ASSERT_EQ(host_.RunOpenDialog(dialog_), toolkit::OpenResult::Accepted);
  EXPECT_EQ(title, QStringLiteral("ZOK log file selection"));
  EXPECT_EQ(offeredFilter, QStringLiteral("Text Files (*.txt)"));  // shown without its details
  EXPECT_EQ(offeredFiles, QStringList{Path("old.log")});
  EXPECT_EQ(dialog_.filterIndex, 3);
  EXPECT_EQ(dialog_.fileName, Path("old.log").toStdString());
}

TEST_F(OpenFileDialogTest, ANewFileIsTakenOnlyAfterTheUserAgreesAndIsNeverCreated) {
  // The steps follow the windows in order: new.log is entered, "No" leads back to the picker, the
  // same name is entered again and "Yes" accepts it.
  ModalAnswers answers({OnFileDialog([&](QFileDialog& picker) { ChooseFile(picker, Path("new.log")); }),
                        AnswerBox(ClickOn("&No")),  // back in the dialog
                        OnFileDialog([&](QFileDialog& picker) { ChooseFile(picker, Path("new.log")); }),
                        AnswerBox(ClickOn("&Yes"))});
  ASSERT_EQ(host_.RunOpenDialog(dialog_), toolkit::OpenResult::Accepted);
  // The result alone would not show that the question was asked both times; all four steps being
  // used up does.
  EXPECT_TRUE(answers.AllAnswered());
  EXPECT_EQ(dialog_.fileName, Path("new.log").toStdString());
  EXPECT_FALSE(QFile::exists(Path("new.log")));
}

TEST_F(OpenFileDialogTest, AFolderThatDoesNotExistIsRefused) {
  // The parent folder "none" is missing, so a box with "OK" appears and the picker comes back,
  // which the third step then cancels.
  ModalAnswers answers({OnFileDialog([&](QFileDialog& picker) { ChooseFile(picker, Path("none/new.log")); }),
                        AnswerBox(ClickOn("OK")),
                        OnFileDialog([](QFileDialog& picker) { picker.reject(); })});
  EXPECT_EQ(host_.RunOpenDialog(dialog_), toolkit::OpenResult::Cancelled);
  EXPECT_TRUE(answers.AllAnswered());
  EXPECT_TRUE(dialog_.fileName.empty());
}

TEST_F(OpenFileDialogTest, WhereTheFileMustExistOnlyExistingFilesAreOffered) {
  dialog_.options = {OpenOption::HideReadOnly, OpenOption::FileMustExist, OpenOption::NoNetworkButton};
  // Starts as AnyFile, the enum's zero value, so the check below cannot pass unless the step has
  // run.
  QFileDialog::FileMode mode{};
  ModalAnswers answers({OnFileDialog([&](QFileDialog& picker) {
    mode = picker.fileMode();
    picker.reject();
  })});
  EXPECT_EQ(host_.RunOpenDialog(dialog_), toolkit::OpenResult::Cancelled);
  EXPECT_EQ(mode, QFileDialog::ExistingFile);
  EXPECT_EQ(dialog_.filterIndex, 1);  // a cancelled run keeps what was there
}

// The counterpart of OnFileDialog for colour dialogs, with the same match before the cast.
ModalAnswers::Step OnColorDialog(std::function<void(QColorDialog&)> act) {
  return {[](QWidget& modal) { return qobject_cast<QColorDialog*>(&modal) != nullptr; },
          [act = std::move(act)](QWidget& modal) { act(static_cast<QColorDialog&>(modal)); }};
}

TEST(ColorDialog, PreselectsTheKeptColorAndKeepsAConfirmedOne) {
  qt::QtHost host(QStringLiteral("setup"));
  toolkit::ColorDialog dialog{.color = 0x00FF00};  // green, red in the lowest byte
  QColor preselected;
  ModalAnswers confirm({OnColorDialog([&](QColorDialog& picker) {
    preselected = picker.currentColor();
    picker.setCurrentColor(QColor(0x12, 0x34, 0x56));
    picker.accept();
  })});
  ASSERT_TRUE(host.RunColorDialog(dialog));
  EXPECT_EQ(preselected, QColor(0, 0xFF, 0));
  // Red 0x12 is in the lowest byte, green 0x34 in the middle and blue 0x56 above them, which gives
  // 0x563412.
  EXPECT_EQ(dialog.color, 0x563412u);

  // The earlier answers object is still alive but has no steps left, so it does not compete for
  // this dialog.
  ModalAnswers cancel({OnColorDialog([](QColorDialog& picker) {
    picker.setCurrentColor(Qt::blue);
    picker.reject();
  })});
  EXPECT_FALSE(host.RunColorDialog(dialog));
  EXPECT_EQ(dialog.color, 0x563412u);
}

// As "#rrggbb" names, which a failure prints readably.
std::vector<std::string> CustomColors() {
  std::vector<std::string> colors;
  // Qt keeps these slots for the whole process, not for one dialog, so they can be read with or
  // without a dialog open.
  for (int i = 0; i < QColorDialog::customCount(); ++i)
    colors.push_back(QColorDialog::customColor(i).name().toStdString());
  return colors;
}

// QColor::name writes lower-case hex digits, so the colour looked for must be lower case too.
bool Holds(const std::vector<std::string>& colors, const char* color) {
  return std::find(colors.begin(), colors.end(), color) != colors.end();
}

// What a person does to define a custom colour: pick it, then press "Add to Custom Colors".
void AddCustomColor(QColorDialog& picker, const QColor& color) {
  picker.setCurrentColor(color);
  // The button is found by a part of its label, which avoids depending on the position of a "&"
  // mark.
  for (QPushButton* button : picker.findChildren<QPushButton*>()) {
    if (button->text().contains(QStringLiteral("Custom"))) QTest::mouseClick(button, Qt::LeftButton);
  }
}

TEST(ColorDialog, CustomColorsAreKeptForTheRunOnlyFromADialogClosedWithOk) {
  qt::QtHost host(QStringLiteral("setup"));
  toolkit::ColorDialog dialog;
  // Compared with a snapshot rather than fixed values, since other tests in this process may
  // already have filled some slots.
  const std::vector<std::string> before = CustomColors();
  std::vector<std::string> whileOpen;
  ModalAnswers cancel({OnColorDialog([&](QColorDialog& picker) {
    AddCustomColor(picker, QColor(0x11, 0x22, 0x33));
    whileOpen = CustomColors();
    picker.reject();
  })});
  EXPECT_FALSE(host.RunColorDialog(dialog));
  ASSERT_TRUE(Holds(whileOpen, "#112233"));  // the button did add it
  // Cancelling must put back the whole list, not merely drop the new colour.
  EXPECT_EQ(CustomColors(), before);

  ModalAnswers confirm({OnColorDialog([](QColorDialog& picker) {
    AddCustomColor(picker, QColor(0x44, 0x55, 0x66));
    picker.accept();
  })});
  ASSERT_TRUE(host.RunColorDialog(dialog));
  std::vector<std::string> shownNext;
  // Read while a further dialog is open, because that is when the colours are offered to the user.
  // The confirmed colour must be there, and the one from the cancelled dialog must not return.
  ModalAnswers next({OnColorDialog([&](QColorDialog& picker) {
    shownNext = CustomColors();
    picker.reject();
  })});
  EXPECT_FALSE(host.RunColorDialog(dialog));
  EXPECT_TRUE(Holds(shownNext, "#445566"));
  EXPECT_FALSE(Holds(shownNext, "#112233"));
}

// Qt keeps its dialogs' state in QtProject.conf of the user's configuration folder. State planted
// there, as an earlier run would have left it, is neither shown nor changed.
TEST(ToolkitState, TheDialogsNeitherReadNorWriteQtsSettings) {
  const QDir configuration(qEnvironmentVariable("XDG_CONFIG_HOME"));
  ASSERT_TRUE(configuration.exists());
  // A real folder with a unique path, so finding it in the picker can only come from the planted
  // state.
  const QTemporaryDir elsewhere;
  const QString planted = QStringLiteral(
                              "[FileDialog]\n"
                              "history=file://%1\n"
                              "lastVisited=file://%1\n"
                              "shortcuts=file://%1\n"
                              "viewMode=List\n"
                              "[Qt]\n"
                              "customColors\\0=4278255360\n")
                              .arg(elsewhere.path());
  QFile file(configuration.filePath(QStringLiteral("QtProject.conf")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(planted.toUtf8());
  // Closing writes the text out before any dialog starts, and lets the same object be opened again
  // for reading at the end.
  file.close();

  qt::QtHost host(QStringLiteral("setup"));
  toolkit::OpenDialog open{.title = "ZOK wav file selection",
                           .filter = "WAV Files (*.wav)|*.wav|All Files (*.*)|*.*",
                           .options = {OpenOption::FileMustExist},
                           .fileName = {},
                           .filterIndex = 1};
  QString folder;
  QStringList history;
  QList<QUrl> sidebar;
  QFileDialog::ViewMode view{};
  ModalAnswers answers({OnFileDialog([&](QFileDialog& picker) {
    folder = picker.directory().absolutePath();
    history = picker.history();
    sidebar = picker.sidebarUrls();
    view = picker.viewMode();
    picker.reject();
  })});
  EXPECT_EQ(host.RunOpenDialog(open), toolkit::OpenResult::Cancelled);
  // With no file name kept, the picker starts in the current directory and not in the planted
  // lastVisited folder.
  EXPECT_EQ(folder, QDir::currentPath());
  EXPECT_FALSE(history.contains(elsewhere.path()));
  EXPECT_FALSE(sidebar.contains(QUrl::fromLocalFile(elsewhere.path())));
  EXPECT_EQ(view, QFileDialog::Detail);

  toolkit::ColorDialog color;
  // Confirming a dialog with a new custom colour is the case in which Qt would have something to
  // store.
  ModalAnswers confirm({OnColorDialog([](QColorDialog& picker) {
    AddCustomColor(picker, QColor(0x77, 0x88, 0x99));
    picker.accept();
  })});
  ASSERT_TRUE(host.RunColorDialog(color));
  // The planted customColors entry, 4278255360, is 0xFF00FF00, an opaque green that would appear
  // under this name had it been loaded.
  EXPECT_FALSE(Holds(CustomColors(), "#00ff00"));

  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Compared byte for byte, so even a rewrite with equal settings in another order would fail.
  EXPECT_EQ(file.readAll().toStdString(), planted.toStdString());
  // Hidden entries count as well. The check needs a configuration folder that held nothing else
  // before the test.
  EXPECT_EQ(configuration.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("QtProject.conf")});
}

}  // namespace
}  // namespace qt_test
