#pragma once

#include <map>
#include <string>

#include "win32/AccessibilityAnnotations.h"

namespace win32_test {

// What the view annotated, for the screen-reader names and values that Wine's accessibility layer
// takes but never gives back.
class RecordedAnnotations final : public win32::AccessibilityAnnotations {
 public:
  struct Annotation {
    std::wstring name;
    std::wstring value;
  };

  void SetName(HWND control, const std::wstring& name) override { annotations_[control].name = name; }
  void SetValue(HWND control, const std::wstring& value) override { annotations_[control].value = value; }
  void Clear(HWND control) override { annotations_.erase(control); }

  // Empty fields for a window without an annotation.
  Annotation Of(HWND control) const {
    const auto found = annotations_.find(control);
    return found != annotations_.end() ? found->second : Annotation{};
  }

 private:
  std::map<HWND, Annotation> annotations_;
};

}  // namespace win32_test
