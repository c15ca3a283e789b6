// The open-file and colour dialogs behind the Host port, run for real and answered from a timer.

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include "ModalAnswers.h"
#include "qt/OpenFileDialog.h"
#include "qt/QtHost.h"

namespace qt_test {
namespace {

using toolkit::OpenOption;

TEST(NameFilters, TurnsTheFilterPairsIntoQtFilters) {
  EXPECT_EQ(qt::NameFilters("All Files (*.*)|*.*|Text Files (*.txt)|*.txt"),
            (QStringList{"All Files (*.*) (*)", "Text Files (*.txt) (*.txt)"}));
  EXPECT_EQ(qt::NameFilters("Sounds|*.wav;*.WAV"), QStringList{"Sounds (*.wav *.WAV)"});
  EXPECT_EQ(qt::NameFilters("Unpaired|*.a|Tail"), QStringList{"Unpaired (*.a)"});
  EXPECT_TRUE(qt::NameFilters("").isEmpty());
}

ModalAnswers::Step OnFileDialog(std::function<void(QFileDialog&)> act) {
  return {[](QWidget& modal) { return qobject_cast<QFileDialog*>(&modal) != nullptr; },
          [act](QWidget& modal) { act(static_cast<QFileDialog&>(modal)); }};
}

void ChooseFile(QFileDialog& picker, const QString& path) {
  picker.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
  QMetaObject::invokeMethod(&picker, "accept");
}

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
  toolkit::OpenDialog dialog_{.title = "ZOK log file selection",
                              .filter = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Log Files (*.wr)|*.wr",
                              .options = {OpenOption::HideReadOnly, OpenOption::PathMustExist,
                                          OpenOption::CreatePrompt, OpenOption::NoNetworkButton},
                              .fileName = {},
                              .filterIndex = 1};
};

TEST_F(OpenFileDialogTest, OffersTheKeptFileAndFilterAndKeepsTheNewChoice) {
  dialog_.fileName = Path("old.log").toStdString();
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
  ModalAnswers answers({OnFileDialog([&](QFileDialog& picker) { ChooseFile(picker, Path("new.log")); }),
                        AnswerBox(ClickOn("&No")),  // back in the dialog
                        OnFileDialog([&](QFileDialog& picker) { ChooseFile(picker, Path("new.log")); }),
                        AnswerBox(ClickOn("&Yes"))});
  ASSERT_EQ(host_.RunOpenDialog(dialog_), toolkit::OpenResult::Accepted);
  EXPECT_TRUE(answers.AllAnswered());
  EXPECT_EQ(dialog_.fileName, Path("new.log").toStdString());
  EXPECT_FALSE(QFile::exists(Path("new.log")));
}

TEST_F(OpenFileDialogTest, AFolderThatDoesNotExistIsRefused) {
  ModalAnswers answers({OnFileDialog([&](QFileDialog& picker) { ChooseFile(picker, Path("none/new.log")); }),
                        AnswerBox(ClickOn("OK")),
                        OnFileDialog([](QFileDialog& picker) { picker.reject(); })});
  EXPECT_EQ(host_.RunOpenDialog(dialog_), toolkit::OpenResult::Cancelled);
  EXPECT_TRUE(answers.AllAnswered());
  EXPECT_TRUE(dialog_.fileName.empty());
}

TEST_F(OpenFileDialogTest, WhereTheFileMustExistOnlyExistingFilesAreOffered) {
  dialog_.options = {OpenOption::HideReadOnly, OpenOption::FileMustExist, OpenOption::NoNetworkButton};
  QFileDialog::FileMode mode{};
  ModalAnswers answers({OnFileDialog([&](QFileDialog& picker) {
    mode = picker.fileMode();
    picker.reject();
  })});
  EXPECT_EQ(host_.RunOpenDialog(dialog_), toolkit::OpenResult::Cancelled);
  EXPECT_EQ(mode, QFileDialog::ExistingFile);
  EXPECT_EQ(dialog_.filterIndex, 1);  // a cancelled run keeps what was there
}

ModalAnswers::Step OnColorDialog(std::function<void(QColorDialog&)> act) {
  return {[](QWidget& modal) { return qobject_cast<QColorDialog*>(&modal) != nullptr; },
          [act](QWidget& modal) { act(static_cast<QColorDialog&>(modal)); }};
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
  EXPECT_EQ(dialog.color, 0x563412u);

  ModalAnswers cancel({OnColorDialog([](QColorDialog& picker) {
    picker.setCurrentColor(Qt::blue);
    picker.reject();
  })});
  EXPECT_FALSE(host.RunColorDialog(dialog));
  EXPECT_EQ(dialog.color, 0x563412u);
}

}  // namespace
}  // namespace qt_test
