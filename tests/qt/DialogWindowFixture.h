#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QLineEdit>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "FakeDocumentOpener.h"
#include "FakeSystemInfo.h"
#include "TestFileAccess.h"
#include "qt/FormView.h"
#include "qt/QtHost.h"
#include "settings/SettingsRecord.h"
#include "settings/SettingsStorage.h"
#include "setup1/TPagesDlg.h"

namespace qt_test {

// The settings dialog on its real window, over a settings file in a temporary folder, shown and
// activated, with real message boxes. Input goes in as real key and mouse events.
class DialogWindowFixture : public ::testing::Test {
 public:
  // Real input, sent where Qt has its focus.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void Type(const QString& text);
  void Click(const char* name);
  void ClickTab(int index);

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

  toolkit::Control& Control(const char* name) const { return dialog_->Find(name); }
  QWidget* Widget(const char* name) const { return view_->WidgetOf(Control(name)); }
  QLineEdit* Edit(const char* name) const { return static_cast<QLineEdit*>(Widget(name)); }
  const toolkit::Control* ModelFocus() const { return dialog_->Focused(); }
  int CurrentPage() const;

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
