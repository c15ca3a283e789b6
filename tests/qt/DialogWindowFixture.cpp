/*
 * Puts the settings dialog on a real Qt window before a test runs, turns the driver's calls into
 * Qt key and mouse events, and reads the results back from the widgets. SetUp writes the settings
 * file first, then builds the storage, the dialog and the view on top of it, and waits for the
 * window to be active. Keys go to the widget Qt has focused, while clicks go to a widget looked up
 * by its control's name.
 */
#include "DialogWindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "ModalAnswers.h"

namespace qt_test {

namespace fields = settings::fields;

settings::SettingsRecord DialogWindowFixture::StoredRecord() {
  settings::SettingsRecord record;
  record.Set(fields::Version, settings::kSupportedVersion);
  record.Set(fields::MemUpdate, 30);
  record.Set(fields::CPUUpdate, 5);
  record.Set(fields::MemFree, 1);
  record.Set(fields::FreePhysLimit, 32 << 20);
  // Ten digits, where the edit accepts three from the keyboard.
  record.Set(fields::CPULimit, 2147483647);
  record.Set(fields::Delay, 300);
  record.Set(fields::SoundMode, 1);
  record.Set(fields::PhysSndLimit, 16 << 20);
  record.Set(fields::VirtSndLimit, 64 << 20);
  // The glyph test in LayoutTest needs this: with logging off, LogFileSetBtn starts disabled.
  record.Set(fields::LogEnabled, 0);
  record.Set(fields::TextColor, 0xFFFFFF);
  return record;
}

void DialogWindowFixture::SetUp() {
  ASSERT_TRUE(folder_.isValid());
  QFile file(SettingsPath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  const settings::SettingsRecord record = StoredRecord();
  // The record goes out as its raw bytes, so afterRecord_ begins right at offset
  // record.Bytes().size().
  file.write(reinterpret_cast<const char*>(record.Bytes().data()),
             static_cast<qint64>(record.Bytes().size()));
  file.write(afterRecord_);
  file.close();

  // The program's executable, as the storage sees it, lies in the temporary folder.
  files_ = std::make_unique<test_support::TestFileAccess>(folder_.path().toStdString() + "/setup");
  host_ = std::make_unique<qt::QtHost>(QStringLiteral("setup"));
  // Copied here, so a change to memory_ after SetUp no longer reaches system_.
  system_.memory = memory_;
  storage_ = std::make_unique<settings::SettingsStorage>(*files_, *host_);
  dialog_ = std::make_unique<setup1::TPagesDlg>(*host_, *storage_, system_, documents_);
  ASSERT_FALSE(host_->ProcessExitCode().has_value());
  view_ = std::make_unique<qt::FormView>(*dialog_);
  host_->SetDialogWindow(view_.get());
  view_->ShowCentred();
  ASSERT_TRUE(QTest::qWaitForWindowActive(view_.get()));
  // PageTest counts its Shift+Tab presses from this edit.
  ASSERT_EQ(ModelFocus(), &Control("MemUpdEdit"));
}

// storage_, system_ and files_ are declared last and so destroyed first. Without these resets the
// dialog would outlive them, and the view would outlive the dialog.
void DialogWindowFixture::TearDown() {
  view_.reset();
  dialog_.reset();
}

void DialogWindowFixture::SendKey(views_test::ViewKey key, unsigned modifiers) {
  // Indexed by the numeric value of ViewKey, so the order here must be that of its enumerators.
  static constexpr Qt::Key kKeys[] = {Qt::Key_Tab,    Qt::Key_Return, Qt::Key_Space,
                                      Qt::Key_Escape, Qt::Key_Left,   Qt::Key_Right};
  Qt::KeyboardModifiers held = Qt::NoModifier;
  if ((modifiers & views_test::kWithShift) != 0) held |= Qt::ShiftModifier;
  if ((modifiers & views_test::kWithCtrl) != 0) held |= Qt::ControlModifier;
  Press(kKeys[static_cast<int>(key)], held);
}

views_test::ShownBox DialogWindowFixture::ClickInBox(const char* button,
                                                     const std::function<void()>& action) {
  BoxSeen seen;
  {
    // Must exist before the action, which blocks while the box is open. If no box appears,
    // seen.shown stays false and leaving the scope drops the waiting step.
    ModalAnswers answers({AnswerBox(ClickOn(button), &seen)});
    action();
  }
  return {seen.shown, seen.title.toStdString(), seen.text.toStdString()};
}

bool DialogWindowFixture::WaitUntilActive() {
  // The window system hands the activation back in its own time.
  return QTest::qWaitForWindowActive(view_.get());
}

const toolkit::Control* DialogWindowFixture::ShownFocus() const {
  // Qt's focus may sit on an inner widget that has no control of its own, such as the tab bar
  // inside PageControl, so the search climbs until a parent matches.
  for (const QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
    for (const auto& control : dialog_->Controls()) {
      if (view_->WidgetOf(*control) == w) return control.get();
    }
  }
  return nullptr;
}

bool DialogWindowFixture::ShownChecked(const char* name) const {
  return static_cast<QAbstractButton*>(Widget(name))->isChecked();
}

int DialogWindowFixture::CurrentPage() const {
  return static_cast<QTabWidget*>(Widget("PageControl"))->currentIndex();
}

void DialogWindowFixture::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : view_.get();
  QTest::keyClick(target, key, modifiers);
}

void DialogWindowFixture::Type(const QString& text) {
  QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : view_.get();
  QTest::keyClicks(target, text);
}

void DialogWindowFixture::Click(const char* name) {
  QTest::mouseClick(Widget(name), Qt::LeftButton);
}

void DialogWindowFixture::ClickTab(int index) {
  QTabBar* tabs = static_cast<QTabWidget*>(Widget("PageControl"))->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center());
}

}  // namespace qt_test
