#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FakeDocumentOpener.h"
#include "FakeSystemInfo.h"
#include "MemoryFileAccess.h"
#include "RealInput.h"
#include "ViewDriver.h"
#include "settings/SettingsRecord.h"
#include "settings/SettingsStorage.h"
#include "setup1/TPagesDlg.h"
#include "win32/FormView.h"
#include "win32/Win32Host.h"
#include "win32/WindowsApi.h"

namespace win32_test {

// The settings dialog on its real window, shown and activated, with real message boxes and common
// dialogs. Input goes in as real key presses and mouse clicks through the system's input queue, and
// the program's message loop takes the messages.
class DialogWindowFixture : public ::testing::Test, public views_test::ViewDriver {
 public:
  void Press(WORD key, unsigned modifiers = kNoModifier);
  void Type(const std::wstring& text);
  void Click(const char* name);
  void ClickTab(int index);

  // The shared view cases' driver.
  void SendKey(views_test::ViewKey key, unsigned modifiers = views_test::kPlain) override;
  void TypeText(const std::string& text) override { Type(std::wstring(text.begin(), text.end())); }
  void ClickControl(const char* name) override { Click(name); }
  void ClickPageTab(int index) override { ClickTab(index); }
  views_test::ShownBox ClickInBox(const char* button, const std::function<void()>& action) override;
  bool WaitUntilActive() override { return GetForegroundWindow() == view_->Handle(); }
  bool EventLoopEndRequested() const override { return host_->EventLoopEndRequested(); }
  const toolkit::Control* ShownFocus() const override { return WindowFocus(); }
  std::string ShownText(const char* name) const override;
  std::string ShownSelection(const char* name) const override;
  bool ShownChecked(const char* name) const override { return Checked(name); }
  bool ShownEnabled(const char* name) const override { return IsWindowEnabled(Window(name)) != FALSE; }
  bool WindowShown() const override { return IsWindowVisible(view_->Handle()) != FALSE; }
  // Runs the program's message loop until the input sent so far has been handled.
  void Settle();
  // Runs the program's own message loop until it ends, calling `tick` every `period` milliseconds
  // inside it; after `limit` milliseconds the test ends it itself, rather than hang.
  void RunMessageLoopUntilItEnds(UINT period, void (*tick)(DialogWindowFixture&), UINT limit);

 protected:
  // The record the settings file holds: sensible values, except a CPU limit far longer than the
  // three characters its edit lets the user type, and logging off.
  static settings::SettingsRecord StoredRecord();

  void SetUp() override;
  void TearDown() override;

  const settings::SettingsRecord& Record() const { return storage_->Record(); }

  // The machine and what the settings file holds after the record; a test may change both before
  // SetUp.
  test_support::FakeSystemInfo system_;
  std::vector<std::uint8_t> afterRecord_;

  toolkit::Control& Control(const char* name) const override { return dialog_->Find(name); }
  HWND Window(const char* name) const { return view_->WindowOf(Control(name)); }
  std::wstring WindowText(const char* name) const;
  // The selected part of an edit's text.
  std::wstring SelectedText(const char* name) const;
  bool Checked(const char* name) const;
  int CurrentPage() const override;
  const toolkit::Control* ModelFocus() const override { return dialog_->Focused(); }
  // The control whose window has the keyboard focus, or null.
  const toolkit::Control* WindowFocus() const;

  test_support::MemoryFileAccess file_;
  test_support::FakeDocumentOpener documents_;
  std::unique_ptr<win32::Win32Host> host_;
  std::unique_ptr<setup1::TPagesDlg> dialog_;
  std::unique_ptr<win32::FormView> view_;

 private:
  std::unique_ptr<settings::SettingsStorage> storage_;
};

}  // namespace win32_test
