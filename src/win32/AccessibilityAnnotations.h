#pragma once

#include <string>

#include "win32/WindowsApi.h"

namespace win32 {

// What a screen reader reads of a control in place of what its standard control would say: its
// name, and its value. Windows keeps both as the control's accessibility annotation.
class AccessibilityAnnotations {
 public:
  virtual ~AccessibilityAnnotations() = default;
  virtual void SetName(HWND control, const std::wstring& name) = 0;
  virtual void SetValue(HWND control, const std::wstring& value) = 0;
  // Forgets both, before the control's window goes.
  virtual void Clear(HWND control) = 0;
};

// The system's annotations (IAccPropServices, in every Windows from XP on), through COM loaded on
// first use; they do nothing where the system offers none.
AccessibilityAnnotations& SystemAnnotations();

}  // namespace win32
