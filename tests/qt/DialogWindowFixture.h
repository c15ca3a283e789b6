#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QLineEdit>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>

#include "FakeDocumentOpener.h"
#include "FakeSystemInfo.h"
#include "TestFileAccess.h"
#include "ViewDriver.h"
#include "qt/FormView.h"
#include "qt/QtHost.h"
#include "settings/SettingsRecord.h"
#include "settings/SettingsStorage.h"
#include "setup1/TPagesDlg.h"

namespace qt_test {

// The settings dialog on its real window, over a settings file in a temporary folder, shown and
// activated, with real message boxes. Input goes in as real key and mouse events.
class DialogWindowFixture : public ::testing::Test, public views_test::ViewDriver {
 public:
  // Real input, sent where Qt has its focus.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void Type(const QString& text);
  void Click(const char* name);
  void ClickTab(int index);

  // The shared view cases' driver.
  void SendKey(views_test::ViewKey key, unsigned modifiers = views_test::kPlain) override;
  void TypeText(const std::string& text) override { Type(QString::fromStdString(text)); }
  void ClickControl(const char* name) override { Click(name); }
  void ClickPageTab(int index) override { ClickTab(index); }
  views_test::ShownBox ClickInBox(const char* button, const std::function<void()>& action) override;
  bool WaitUntilActive() override;
  bool EventLoopEndRequested() const override { return host_->EventLoopEndRequested(); }
  const toolkit::Control* ShownFocus() const override;
  std::string ShownText(const char* name) const override { return Edit(name)->text().toStdString(); }
  std::string ShownSelection(const char* name) const override {
    return Edit(name)->selectedText().toStdString();
  }
  bool ShownChecked(const char* name) const override;
  bool ShownEnabled(const char* name) const override { return Widget(name)->isEnabled(); }
  bool WindowShown() const override { return view_->isVisible(); }

 protected:
  // The record the settings file holds: sensible values, except a CPU limit far longer than the
  // three characters its edit lets the user type, and logging off.
  static settings::SettingsRecord StoredRecord();

  void SetUp() override;
  void TearDown() override;

  QString SettingsPath() const { return folder_.filePath(QStringLiteral("zok.zok")); }
  const settings::SettingsRecord& Record() const { return storage_->Record(); }

  // The machine and what the settings file holds after the record; a test may change both before
  // SetUp.
  platform::MemoryStatus memory_{512u << 20, 1024u << 20};
  QByteArray afterRecord_;
  // The home-page command's runs.
  test_support::FakeDocumentOpener documents_;

  toolkit::Control& Control(const char* name) const override { return dialog_->Find(name); }
  QWidget* Widget(const char* name) const { return view_->WidgetOf(Control(name)); }
  QLineEdit* Edit(const char* name) const { return static_cast<QLineEdit*>(Widget(name)); }
  const toolkit::Control* ModelFocus() const override { return dialog_->Focused(); }
  int CurrentPage() const override;

  QTemporaryDir folder_;
  std::unique_ptr<qt::QtHost> host_;
  std::unique_ptr<qt::FormView> view_;
  std::unique_ptr<setup1::TPagesDlg> dialog_;

 private:
  std::unique_ptr<test_support::TestFileAccess> files_;
  test_support::FakeSystemInfo system_;
  std::unique_ptr<settings::SettingsStorage> storage_;
};

}  // namespace qt_test
