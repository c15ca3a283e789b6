#pragma once

#include "toolkit/Control.h"
#include "win32/WindowsApi.h"

namespace win32 {

// The window class of the panels and tab sheets, which hold their children; the form registers it.
inline constexpr wchar_t kContainerClass[] = L"ZokSetupContainer";

// How a screen reader learns what a control is called.
enum class NamedBy {
  Nothing,     // it takes no input, or its standard control already says it
  WindowText,  // it shows no text, so its window text is its name
  Annotation,  // its text is shown and must stay, or is its value: the system's annotation names it
};

// What a control of one kind is created as.
struct NativeKind {
  const wchar_t* className;
  DWORD style;
  DWORD exStyle;
  NamedBy namedBy;
};

const NativeKind& NativeKindOf(toolkit::Kind kind);

// Panels and tab sheets are windows of their own that hold their children; a group box and the
// notebook are drawn by standard controls beneath their children, which lie in the same container.
bool IsContainer(toolkit::Kind kind);

}  // namespace win32
