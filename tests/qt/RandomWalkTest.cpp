// A long seeded walk of real clicks, keys, typing and pastes on the real window, every modal box and
// dialog answered at random, checking after every step that what Qt shows is what the model holds:
// the focus on the model's control and never on a hidden page or a disabled widget, the page, the
// check marks, the enabled states and the texts. It ends with "Save and Quit" in the running loop.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <array>
#include <deque>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DialogWindowFixture.h"
#include "ModalAnswers.h"
#include "qt/ColorValue.h"

namespace qt_test {
namespace {

using toolkit::Kind;

constexpr int kSteps = 6000;
constexpr std::uint32_t kSeed = 20240612;
constexpr std::uint32_t kMiB = 1u << 20;
// Bytes after the record that no save may touch.
constexpr int kBytesAfterRecord = 110;
// The first modal windows of a step get any answer; later ones are cancelled, so that the file
// dialog's "create it?" and "path does not exist" loops end.
constexpr std::size_t kFreeAnswersPerStep = 4;
constexpr std::size_t kAnswersPerStep = 10;

QString FromModel(const std::string& text) {
  return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

// What the walk reached, so that a walk stuck in one refused entry shows as a failure.
struct Reached {
  int boxes = 0;
  int filesChosen = 0;
  int colorsChosen = 0;
  std::set<int> pages;
};

// The window fixture's dialog, but over a storage the test reads back, so that the saved file can be
// compared with the record the dialog held, and over a file with bytes after the record.
class RandomWalkTest : public DialogWindowFixture {
 protected:
  void SetUp() override {
    // Half a gigabyte of memory and a page file larger than a memory entry can take.
    memory_ = {512 * kMiB, 3000 * kMiB};
    afterRecord_ = AfterRecord();
    ASSERT_TRUE(folder_.isValid());
    ASSERT_NO_FATAL_FAILURE(MakePickableFiles());
    DialogWindowFixture::SetUp();
  }

  static QByteArray AfterRecord() {
    QByteArray bytes;
    for (int i = 0; i < kBytesAfterRecord; ++i) bytes.append(static_cast<char>(0xA5 ^ i));
    return bytes;
  }

  // Paths the file dialog is answered with: files that exist, one that does not, one in a folder
  // that does not exist, a file whose path is too long for the record, and a folder.
  void MakePickableFiles() {
    const QString longName = QString(240, QLatin1Char('l')) + QStringLiteral(".wav");
    for (const QString& name : {QStringLiteral("walk.log"), QStringLiteral("walk.wav"), longName}) {
      QFile file(folder_.filePath(name));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      pickablePaths_ << file.fileName();
    }
    pickablePaths_ << folder_.filePath(QStringLiteral("new.log"))
                   << folder_.filePath(QStringLiteral("none/walk.log")) << folder_.path();
  }

  // --- random answers to whatever modal window a step opens ---

  std::vector<ModalAnswers::Step> RandomAnswers(std::string& log) {
    std::vector<ModalAnswers::Step> steps;
    for (std::size_t i = 0; i < kAnswersPerStep; ++i) {
      const std::uint32_t choice = random_();
      const bool cancel = i >= kFreeAnswersPerStep;
      steps.push_back({[](QWidget&) { return true; },
                       [this, choice, cancel, &log](QWidget& modal) { Answer(modal, choice, cancel, log); }});
    }
    return steps;
  }

  void Answer(QWidget& modal, std::uint32_t choice, bool cancel, std::string& log) {
    if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
      ++reached_.boxes;
      const QList<QAbstractButton*> buttons = box->buttons();
      BoxAnswer answer;
      switch (choice % 4) {
        case 0:
          answer = {BoxAnswer::By::Click,
                    buttons.at(static_cast<qsizetype>(choice / 4 % buttons.size()))->text(), 0};
          break;
        case 1:
          answer = PressKey(Qt::Key_Return);
          break;
        case 2:
          answer = PressKey(Qt::Key_Escape);
          break;
        default:
          answer = CloseWindow();
          break;
      }
      log += " [box \"" + box->text().simplified().left(40).toStdString() + "\" answered " +
             std::to_string(choice % 4) + "]";
      AnswerBox(answer).act(modal);
    } else if (auto* picker = qobject_cast<QFileDialog*>(&modal)) {
      const qsizetype pick = static_cast<qsizetype>(choice % (pickablePaths_.size() + 2));
      if (cancel || pick >= pickablePaths_.size()) {
        log += " [file dialog cancelled]";
        CloseDialog(*picker, pick % 2 == 0);
        return;
      }
      ++reached_.filesChosen;
      log += " [file " + pickablePaths_.at(pick).right(20).toStdString() + "]";
      // Typed into the name field. Clicking into the field would drop the file the dialog offered from
      // the selection; without that click the offered file, once listed, would win over the name.
      picker->findChild<QListView*>(QStringLiteral("listView"))->selectionModel()->clear();
      picker->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(pickablePaths_.at(pick));
      QMetaObject::invokeMethod(picker, "accept");
    } else if (auto* colors = qobject_cast<QColorDialog*>(&modal)) {
      if (cancel || choice % 3 == 0) {
        log += " [colour dialog cancelled]";
        CloseDialog(*colors, choice % 2 == 0);
        return;
      }
      ++reached_.colorsChosen;
      const QColor color((choice >> 8) & 0xFF, (choice >> 16) & 0xFF, (choice >> 24) & 0xFF);
      log += " [colour " + color.name().toStdString() + "]";
      colors->setCurrentColor(color);
      colors->accept();
    } else {
      ADD_FAILURE() << "an unexpected modal window " << modal.metaObject()->className();
      modal.close();
    }
  }

  // Cancel, or the window's close command as the window system sends it.
  static void CloseDialog(QDialog& dialog, bool byCloseCommand) {
    if (!byCloseCommand) {
      dialog.reject();
      return;
    }
    QCloseEvent close;
    QApplication::sendEvent(dialog.windowHandle(), &close);
  }

  // --- the user's actions ---

  std::size_t Pick(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
  }

  // The two ways out end the event loop, so the walk keeps away from them until its end.
  bool OnAWayOut(const toolkit::Control* control) const {
    return control == &Control("SaveBtn") || control == &Control("BitBtn1");
  }

  QPoint SomewhereIn(const QRect& area) {
    if (area.width() < 3 || area.height() < 3) return area.center();
    return {area.left() + 1 + static_cast<int>(Pick(static_cast<std::size_t>(area.width() - 2))),
            area.top() + 1 + static_cast<int>(Pick(static_cast<std::size_t>(area.height() - 2)))};
  }

  QString RandomText(const QString& alphabet, std::size_t longest) {
    QString text;
    for (std::size_t n = 1 + Pick(longest); n > 0; --n)
      text += alphabet.at(static_cast<qsizetype>(Pick(static_cast<std::size_t>(alphabet.size()))));
    return text;
  }

  // Performs one random action and says what it was.
  std::string RandomAction() {
    const bool onAWayOut = OnAWayOut(dialog_->Focused());
    std::ostringstream action;
    const std::size_t kind = Pick(100);
    if (kind < 30) {
      std::vector<const toolkit::Control*> shown;
      for (const auto& control : dialog_->Controls()) {
        if (view_->WidgetOf(*control)->isVisible() && !OnAWayOut(control.get()))
          shown.push_back(control.get());
      }
      const toolkit::Control& target = *shown[Pick(shown.size())];
      QWidget* widget = view_->WidgetOf(target);
      const QPoint at = SomewhereIn(widget->rect());
      if (Pick(20) == 0) {
        action << "double-click " << target.Name();
        QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
      } else {
        action << "click " << target.Name();
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
      }
    } else if (kind < 38) {
      QTabBar* tabs = static_cast<QTabWidget*>(Widget("PageControl"))->tabBar();
      const int tab = static_cast<int>(Pick(static_cast<std::size_t>(tabs->count())));
      action << "click tab " << tab;
      QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, SomewhereIn(tabs->tabRect(tab)));
    } else if (kind < 40) {
      action << "click the window";
      QTest::mouseClick(view_.get(), Qt::LeftButton, Qt::NoModifier, SomewhereIn(view_->rect()));
    } else if (kind < 70) {
      struct Stroke {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool presses;  // presses the focused button
      };
      // Tab and Enter twice: the keys a user of this dialog presses most.
      static const std::array<Stroke, 18> strokes{{
          {"Tab", Qt::Key_Tab, Qt::NoModifier, false},
          {"Tab", Qt::Key_Tab, Qt::NoModifier, false},
          {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, false},
          {"Shift+Tab as Tab", Qt::Key_Tab, Qt::ShiftModifier, false},
          {"Enter", Qt::Key_Return, Qt::NoModifier, true},
          {"Enter", Qt::Key_Return, Qt::NoModifier, true},
          {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true},
          {"Space", Qt::Key_Space, Qt::NoModifier, true},
          {"Escape", Qt::Key_Escape, Qt::NoModifier, false},
          {"Left", Qt::Key_Left, Qt::NoModifier, false},
          {"Right", Qt::Key_Right, Qt::NoModifier, false},
          {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, false},
          {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, false},
          {"Backspace", Qt::Key_Backspace, Qt::NoModifier, false},
          {"Delete", Qt::Key_Delete, Qt::NoModifier, false},
          {"Home", Qt::Key_Home, Qt::NoModifier, false},
          {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, false},
          {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, false},
      }};
      const Stroke* stroke = &strokes[Pick(strokes.size())];
      while (onAWayOut && stroke->presses) stroke = &strokes[Pick(strokes.size())];
      action << "key " << stroke->name;
      Press(stroke->key, stroke->modifiers);
    } else if (kind < 82) {
      // Mostly a user retypes the whole field with a number that may well fit.
      static const std::array<const char*, 12> numbers{"1",   "5",    "30",  "100", "64",   "2",
                                                       "$1E", "+030", "007", "512", "2047", "4000"};
      const char* number = numbers[Pick(numbers.size())];
      action << "retype '" << number << "'";
      Press(Qt::Key_A, Qt::ControlModifier);
      Type(QString::fromLatin1(number));
    } else if (kind < 95) {
      // Mostly digits, appended to whatever the field holds.
      QString text = RandomText(QStringLiteral("0123456789012345678901234567890123456789abxE$- +"), 6);
      if (onAWayOut) text.remove(QLatin1Char(' '));  // a space outside an edit presses the focused button
      action << "type '" << text.toStdString() << "'";
      Type(text);
    } else if (kind < 99) {
      // A paste is not typing: it may be long and bring characters of more than one byte.
      const QString text = RandomText(QString::fromUtf8("0123456789$-x \xC3\xA9"), 14);
      action << "paste '" << text.toStdString() << "'";
      QGuiApplication::clipboard()->setText(text);
      Press(Qt::Key_V, Qt::ControlModifier);
    } else {
      action << "close box of the window";
      QCloseEvent close;
      QApplication::sendEvent(view_->windowHandle(), &close);
    }
    return action.str();
  }

  // --- what must hold after every step ---

  QWidget* QtFocusOf(const toolkit::Control& control) const {
    QWidget* widget = view_->WidgetOf(control);
    if (control.GetKind() == Kind::Notebook) return static_cast<QTabWidget*>(widget)->tabBar();
    return widget;
  }

  void ExpectViewFollowsModel() {
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(host_->EventLoopEndRequested());
    ASSERT_TRUE(view_->isVisible());

    const toolkit::Control* focused = dialog_->Focused();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(dialog_->CanFocus(*focused)) << "the model's focus is on " << focused->Name();
    QWidget* qtFocus = QApplication::focusWidget();
    ASSERT_NE(qtFocus, nullptr);
    EXPECT_EQ(qtFocus, QtFocusOf(*focused)) << "Qt's focus is on " << qtFocus->objectName().toStdString()
                                            << ", the model's on " << focused->Name();
    EXPECT_TRUE(qtFocus->isVisible() && qtFocus->isEnabled()) << qtFocus->objectName().toStdString();

    const toolkit::Control& notebook = Control("PageControl");
    const toolkit::Control& page = dialog_->ActivePage(notebook);
    auto* tabs = static_cast<QTabWidget*>(Widget("PageControl"));
    EXPECT_EQ(tabs->currentWidget(), view_->WidgetOf(page)) << "the model shows " << page.Name();
    reached_.pages.insert(tabs->currentIndex());

    for (const auto& owned : dialog_->Controls()) {
      const toolkit::Control& control = *owned;
      QWidget* widget = view_->WidgetOf(control);
      EXPECT_EQ(widget->isVisible(), dialog_->IsVisible(control)) << control.Name();
      EXPECT_EQ(widget->isEnabled(), control.EnabledWithItsParents()) << control.Name();
      switch (control.GetKind()) {
        case Kind::CheckBox:
        case Kind::RadioButton:
          EXPECT_EQ(static_cast<QAbstractButton*>(widget)->isChecked(), control.Checked()) << control.Name();
          break;
        case Kind::Edit:
          EXPECT_EQ(static_cast<QLineEdit*>(widget)->text(), FromModel(control.Text())) << control.Name();
          break;
        case Kind::Label:
          EXPECT_EQ(static_cast<QLabel*>(widget)->text(), FromModel(control.Text())) << control.Name();
          break;
        case Kind::ColorPanel:
          if (control.Color()) {
            EXPECT_EQ(widget->palette().color(QPalette::Window), qt::ToQColor(*control.Color()))
                << control.Name();
          }
          break;
        default:
          break;
      }
    }
  }

  // How many of the numbers typed into edits differ from the file's.
  int TypedNumbersStored() const {
    namespace fields = settings::fields;
    const settings::SettingsRecord stored = StoredRecord();
    int changed = 0;
    for (settings::Int32Field field :
         {fields::MemUpdate, fields::CPUUpdate, fields::FreePhysLimit, fields::CPULimit, fields::Delay,
          fields::PhysSndLimit, fields::VirtSndLimit}) {
      if (Record().Get(field) != stored.Get(field)) ++changed;
    }
    return changed;
  }

  // --- the end ---

  // Takes the text the focused entry refused out of the way, as a user would before quitting.
  void RetypeFocusedEntry() {
    ASSERT_TRUE(QTest::qWaitForWindowActive(view_.get()));
    if (dialog_->Focused() == nullptr || dialog_->Focused()->GetKind() != Kind::Edit) return;
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("1"));
  }

  // Clicks "Save and Quit" in the running event loop until the field being left lets the focus go.
  void SaveAndQuit() {
    QTimer::singleShot(0, view_.get(), [this] {
      for (int attempt = 0; attempt < 3 && !host_->EventLoopEndRequested(); ++attempt) {
        std::string log;
        {
          ModalAnswers answers(RandomAnswers(log));
          Click("SaveBtn");
        }
        if (!host_->EventLoopEndRequested()) RetypeFocusedEntry();
      }
    });
    QTimer::singleShot(20000, view_.get(), [] { QCoreApplication::exit(1); });  // rather fail than hang
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(host_->EventLoopEndRequested());
  }

  std::mt19937 random_{kSeed};
  Reached reached_;
  QStringList pickablePaths_;
};

TEST_F(RandomWalkTest, ThousandsOfRealInputsKeepTheViewInStepWithTheModel) {
  ExpectViewFollowsModel();
  std::deque<std::string> recent;
  for (int step = 0; step < kSteps && !HasFailure(); ++step) {
    std::string action;
    {
      std::string answered;
      ModalAnswers answers(RandomAnswers(answered));
      action = RandomAction() + answered;
    }
    // The window system hands the activation back after a modal window in its own time.
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view_.get())) << action;

    const toolkit::Control* focused = dialog_->Focused();
    recent.push_back(std::to_string(step) + ": " + action + " -> focus " +
                     (focused != nullptr ? focused->Name() : "none"));
    if (recent.size() > 12) recent.pop_front();
    std::string trail;
    for (const std::string& line : recent) trail += "\n  " + line;
    SCOPED_TRACE("seed " + std::to_string(kSeed) + ", last steps:" + trail);
    ExpectViewFollowsModel();
  }
  if (HasFailure()) return;

  // A walk that never left one refused entry would prove little.
  EXPECT_EQ(reached_.pages, (std::set<int>{0, 1, 2, 3}));
  EXPECT_GT(TypedNumbersStored(), 0);
  EXPECT_GT(reached_.boxes, 0);
  EXPECT_GT(reached_.filesChosen, 0);
  EXPECT_GT(reached_.colorsChosen, 0);
  EXPECT_GT(documents_.opened.size(), 0u);

  SaveAndQuit();
  QFile file(SettingsPath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray saved = file.readAll();
  const settings::SettingsRecord::Image& record = Record().Bytes();
  ASSERT_EQ(saved.size(), static_cast<qsizetype>(record.size()) + kBytesAfterRecord);
  EXPECT_EQ(saved.left(static_cast<qsizetype>(record.size())),
            QByteArray(reinterpret_cast<const char*>(record.data()), static_cast<qsizetype>(record.size())));
  EXPECT_EQ(saved.mid(static_cast<qsizetype>(record.size())), AfterRecord());
}

}  // namespace
}  // namespace qt_test
