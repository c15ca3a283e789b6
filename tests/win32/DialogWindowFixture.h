#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MemoryFileAccess.h"
#include "RealInput.h"
#include "RecordedAnnotations.h"
#include "TempFolder.h"
#include "ViewDriver.h"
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

  // The shared view cases' driver. Settle() runs the program's message loop until the input sent
  // so far has been handled.
  ZOK_VIEW_DRIVER_OPERATIONS

 protected:
  void SetUp() override;
  void TearDown() override;

  HWND Window(const char* name) const { return view_->WindowOf(Control(name)); }
  std::wstring WindowText(const char* name) const;
  // The control whose window has the keyboard focus, or null.
  const toolkit::Control* WindowFocus() const;

  test_support::MemoryFileAccess file_;
  RecordedAnnotations annotations_;
  std::unique_ptr<win32::Win32Host> host_;
  std::unique_ptr<win32::FormView> view_;

 private:
  TempFolder folder_;
  POINT pointer_{};
  HWND otherWindow_ = nullptr;
  bool inBurst_ = false;
};

}  // namespace win32_test
