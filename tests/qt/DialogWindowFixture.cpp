#include "DialogWindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include "ModalAnswers.h"
#include "qt/ColorValue.h"
#include "qt/ModelText.h"

namespace qt_test {

using toolkit::Kind;
using views_test::ModalKind;
using views_test::Reply;
using views_test::ViewKey;

namespace {

Qt::Key QtKey(ViewKey key) {
  static constexpr Qt::Key kKeys[] = {Qt::Key_Tab,    Qt::Key_Return, Qt::Key_Enter,     Qt::Key_Space,
                                      Qt::Key_Escape, Qt::Key_Left,   Qt::Key_Right,     Qt::Key_Up,
                                      Qt::Key_Home,   Qt::Key_End,    Qt::Key_Backspace, Qt::Key_Delete,
                                      Qt::Key_A,      Qt::Key_N,      Qt::Key_Z};
  return kKeys[static_cast<int>(key)];
}

QWidget* KeyTarget(QWidget* window) {
  return QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window;
}

// What the keyboard sends for a key, auto-repeated or not.
void SendKeyEvent(QWidget* target, QEvent::Type type, ViewKey key, bool autoRepeat) {
  QKeyEvent event(type, QtKey(key), Qt::NoModifier, key == ViewKey::Space ? QStringLiteral(" ") : QString(),
                  autoRepeat);
  QApplication::sendEvent(target, &event);
}

views_test::Modal Describe(QWidget& modal) {
  views_test::Modal seen;
  seen.title = modal.windowTitle().toStdString();
  if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
    seen.kind = ModalKind::MessageBox;
    seen.text = box->text().toStdString();
    for (QAbstractButton* button : box->buttons()) seen.buttons.push_back(button->text().toStdString());
  } else if (qobject_cast<QFileDialog*>(&modal) != nullptr) {
    seen.kind = ModalKind::FilePicker;
  } else if (qobject_cast<QColorDialog*>(&modal) != nullptr) {
    seen.kind = ModalKind::ColorPicker;
  } else {
    seen.title = modal.metaObject()->className();
  }
  return seen;
}

void Act(QWidget& modal, const Reply& reply) {
  switch (reply.by) {
    case Reply::By::Button:
      if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
        for (QAbstractButton* button : box->buttons()) {
          if (button->text().toStdString() == reply.button) QTest::mouseClick(button, Qt::LeftButton);
        }
      }
      break;
    case Reply::By::Key:
      QTest::keyClick(&modal, QtKey(reply.key));
      break;
    case Reply::By::CloseBox: {
      QCloseEvent close;  // what the title bar's close box makes the window system send
      QApplication::sendEvent(modal.windowHandle(), &close);
      break;
    }
    case Reply::By::Cancel:
      if (auto* dialog = qobject_cast<QDialog*>(&modal)) dialog->reject();
      break;
    case Reply::By::ChooseFile: {
      auto& picker = static_cast<QFileDialog&>(modal);
      // Typed into the name field. Clicking into the field would drop the file the dialog offered
      // from the selection; without that click the offered file, once listed, would win over the name.
      picker.findChild<QListView*>(QStringLiteral("listView"))->selectionModel()->clear();
      picker.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
          ->setText(QString::fromStdString(reply.path));
      QMetaObject::invokeMethod(&picker, "accept");
      break;
    }
    case Reply::By::ChooseColor: {
      auto& colors = static_cast<QColorDialog&>(modal);
      colors.setCurrentColor(QColor(static_cast<int>(reply.pick & 0xFF),
                                    static_cast<int>((reply.pick >> 8) & 0xFF),
                                    static_cast<int>((reply.pick >> 16) & 0xFF)));
      colors.accept();
      break;
    }
  }
}

}  // namespace

void DialogWindowFixture::SetUp() {
  ASSERT_TRUE(folder_.isValid());
  QFile file(SettingsPath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  const settings::SettingsRecord record = views_test::StoredRecord();
  file.write(reinterpret_cast<const char*>(record.Bytes().data()),
             static_cast<qint64>(record.Bytes().size()));
  const std::vector<std::uint8_t> afterRecord = AfterRecord();
  file.write(reinterpret_cast<const char*>(afterRecord.data()), static_cast<qint64>(afterRecord.size()));
  file.close();

  // The program's executable, as the storage sees it, lies in the temporary folder.
  files_ = std::make_unique<test_support::TestFileAccess>(folder_.path().toStdString() + "/setup");
  host_ = std::make_unique<qt::QtHost>(QStringLiteral("setup"));
  StartDialog(*files_, *host_);
  ASSERT_FALSE(host_->ProcessExitCode().has_value());
  view_ = std::make_unique<qt::FormView>(*dialog_);
  host_->SetDialogWindow(view_.get());
  view_->ShowCentred();
  ASSERT_TRUE(QTest::qWaitForWindowActive(view_.get()));
  ASSERT_EQ(ModelFocus(), &Control("MemUpdEdit"));
}

void DialogWindowFixture::TearDown() {
  otherWindow_.reset();
  view_.reset();
  FinishDialog();
}

int DialogWindowFixture::SettingsWrites() const {
  return files_->writes;
}

std::string DialogWindowFixture::FolderPath() const {
  return folder_.path().toStdString();
}

void DialogWindowFixture::TypeText(const std::string& text) {
  Type(QString::fromStdString(text));
}

std::string DialogWindowFixture::ShownSelection(const char* name) const {
  return Edit(name)->selectedText().toStdString();
}

bool DialogWindowFixture::WindowShown() const {
  return view_->isVisible();
}

void DialogWindowFixture::SendKey(ViewKey key, unsigned modifiers) {
  Qt::KeyboardModifiers held = Qt::NoModifier;
  if ((modifiers & views_test::kWithShift) != 0) held |= Qt::ShiftModifier;
  if ((modifiers & views_test::kWithCtrl) != 0) held |= Qt::ControlModifier;
  if (key == ViewKey::KeypadEnter) held |= Qt::KeypadModifier;
  // Shift+Tab comes from the keyboard as a key of its own.
  Press(key == ViewKey::Tab && (modifiers & views_test::kWithShift) != 0 ? Qt::Key_Backtab : QtKey(key),
        held);
}

void DialogWindowFixture::HoldKey(ViewKey key, int repeats) {
  // The first press, then for every repeat a release and a press both marked as auto-repeated.
  SendKeyEvent(KeyTarget(view_.get()), QEvent::KeyPress, key, false);
  for (int i = 0; i < repeats; ++i) {
    SendKeyEvent(KeyTarget(view_.get()), QEvent::KeyRelease, key, true);
    SendKeyEvent(KeyTarget(view_.get()), QEvent::KeyPress, key, true);
  }
}

void DialogWindowFixture::LetGoOf(ViewKey key) {
  SendKeyEvent(KeyTarget(view_.get()), QEvent::KeyRelease, key, false);
}

void DialogWindowFixture::Paste(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  Press(Qt::Key_V, Qt::ControlModifier);
}

void DialogWindowFixture::MoveMouseOver(const toolkit::Control& control, double across, double down) {
  pointer_ = view_->WidgetOf(control);
  const QRect area = pointer_->rect();
  pointerAt_ = area.center();
  if (area.width() >= 3 && area.height() >= 3) {
    pointerAt_ = {1 + static_cast<int>(across * (area.width() - 3)),
                  1 + static_cast<int>(down * (area.height() - 3))};
  }
  QTest::mouseMove(pointer_, pointerAt_);
}

void DialogWindowFixture::MoveMouseOverBackground() {
  pointer_ = view_.get();
  pointerAt_ = {2, 2};  // the empty top left corner of the window
  QTest::mouseMove(pointer_, pointerAt_);
}

void DialogWindowFixture::MouseButton(bool down) {
  if (down) {
    QTest::mousePress(pointer_, Qt::LeftButton, Qt::NoModifier, pointerAt_);
  } else {
    QTest::mouseRelease(pointer_, Qt::LeftButton, Qt::NoModifier, pointerAt_);
  }
}

void DialogWindowFixture::DoubleClick() {
  // What the window system hands a widget: a click, then the second press as a double-click, and
  // its release. QTest's double-click alone leaves the button held down.
  QTest::mouseClick(pointer_, Qt::LeftButton, Qt::NoModifier, pointerAt_);
  QTest::mouseDClick(pointer_, Qt::LeftButton, Qt::NoModifier, pointerAt_);
  QTest::mouseRelease(pointer_, Qt::LeftButton, Qt::NoModifier, pointerAt_);
}

const toolkit::Control* DialogWindowFixture::ControlUnderMouse() const {
  for (const auto& control : dialog_->Controls()) {
    if (view_->WidgetOf(*control) == pointer_) return control.get();
  }
  return nullptr;
}

void DialogWindowFixture::TurnWheelOverPageTab(int index) {
  QTabBar* tabBar = static_cast<QTabWidget*>(Widget("PageControl"))->tabBar();
  const QPointF at = tabBar->tabRect(index).center();
  QWheelEvent wheel(at, tabBar->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(tabBar, &wheel);
}

void DialogWindowFixture::CloseWindow() {
  QCloseEvent close;
  QApplication::sendEvent(view_->windowHandle(), &close);
}

void DialogWindowFixture::InOneBurst(const std::function<void()>& input) {
  // Qt's test input is taken as it is sent.
  input();
}

void DialogWindowFixture::Settle() {
  QCoreApplication::processEvents();
}

bool DialogWindowFixture::ActivateAnotherWindow() {
  otherWindow_ = std::make_unique<QWidget>();
  otherWindow_->show();
  otherWindow_->activateWindow();
  return QTest::qWaitForWindowActive(otherWindow_.get());
}

bool DialogWindowFixture::ActivateDialogWindow() {
  otherWindow_.reset();  // gone, as a window that passed by goes
  view_->activateWindow();
  return QTest::qWaitForWindowActive(view_.get());
}

bool DialogWindowFixture::WaitUntilActive() {
  // The window system hands the activation back in its own time.
  return QTest::qWaitForWindowActive(view_.get());
}

bool DialogWindowFixture::ModalOpen() const {
  return QApplication::activeModalWidget() != nullptr;
}

std::size_t DialogWindowFixture::AnswerModals(std::size_t most,
                                              const std::function<Reply(const views_test::Modal&)>& reply,
                                              const std::function<void()>& action) {
  std::vector<ModalAnswers::Step> steps;
  for (std::size_t i = 0; i < most; ++i) {
    steps.push_back(
        {[](QWidget&) { return true; }, [&reply](QWidget& modal) { Act(modal, reply(Describe(modal))); }});
  }
  ModalAnswers answers(std::move(steps));
  action();
  return answers.Answered();
}

int DialogWindowFixture::RunEventLoop(int period, const std::function<void()>& tick, int limit) {
  QTimer ticks;
  QObject::connect(&ticks, &QTimer::timeout, tick);
  ticks.start(period);
  QTimer::singleShot(limit, view_.get(), [] { QCoreApplication::exit(1); });
  return QApplication::exec();
}

std::vector<std::uint8_t> DialogWindowFixture::SettingsFileBytes() const {
  QFile file(SettingsPath());
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return {bytes.begin(), bytes.end()};
}

std::string DialogWindowFixture::PathInFolder(const std::string& name, bool make) {
  const QString path = folder_.filePath(QString::fromStdString(name));
  if (make) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name;
  }
  return path.toStdString();
}

QWidget* DialogWindowFixture::QtFocusOf(const toolkit::Control& control) const {
  QWidget* widget = view_->WidgetOf(control);
  if (control.GetKind() == Kind::Notebook) return static_cast<QTabWidget*>(widget)->tabBar();
  return widget;
}

const toolkit::Control* DialogWindowFixture::ShownFocus() const {
  const QWidget* focus = QApplication::focusWidget();
  for (const auto& control : dialog_->Controls()) {
    if (focus != nullptr && QtFocusOf(*control) == focus) return control.get();
  }
  return nullptr;
}

views_test::ShownControl DialogWindowFixture::Shown(const toolkit::Control& control) const {
  QWidget* widget = view_->WidgetOf(control);
  views_test::ShownControl shown;
  shown.visible = widget->isVisible();
  shown.enabled = widget->isEnabled();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    shown.checked = button->isChecked();
    shown.pushed = button->isDown();
  }
  switch (control.GetKind()) {
    case Kind::Edit:
      shown.text = qt::ToModelText(static_cast<QLineEdit*>(widget)->text());
      break;
    case Kind::Label:
      shown.text = qt::ToModelText(static_cast<QLabel*>(widget)->text());
      break;
    case Kind::ColorPanel:
      shown.color = qt::ToColorValue(widget->palette().color(QPalette::Window));
      break;
    default:
      break;
  }
  return shown;
}

int DialogWindowFixture::CurrentPage() const {
  return static_cast<QTabWidget*>(Widget("PageControl"))->currentIndex();
}

void DialogWindowFixture::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(KeyTarget(view_.get()), key, modifiers);
}

void DialogWindowFixture::Type(const QString& text) {
  QTest::keyClicks(KeyTarget(view_.get()), text);
}

void DialogWindowFixture::ClickControl(const char* name) {
  QTest::mouseClick(Widget(name), Qt::LeftButton);
}

void DialogWindowFixture::ClickPageTab(int index) {
  QTabBar* tabs = static_cast<QTabWidget*>(Widget("PageControl"))->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center());
}

}  // namespace qt_test
