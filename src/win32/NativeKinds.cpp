#include "win32/NativeKinds.h"

#include <cstddef>
#include <iterator>

namespace win32 {
namespace {

using toolkit::Kind;

constexpr DWORD kChild = WS_CHILD | WS_CLIPSIBLINGS;

struct KindRow {
  Kind kind;
  NativeKind native;
};

// One row per kind of the model. Panels and tab sheets do not clip their children: a group box
// paints only its frame and caption, and the container's background must show through it.
constexpr KindRow kKinds[] = {
    {Kind::Panel, {kContainerClass, kChild, 0, NamedBy::Nothing}},
    {Kind::Notebook, {WC_TABCONTROLW, kChild | WS_TABSTOP, 0, NamedBy::Nothing}},
    {Kind::TabSheet, {kContainerClass, kChild, 0, NamedBy::Nothing}},
    {Kind::GroupBox, {L"BUTTON", kChild | BS_GROUPBOX, 0, NamedBy::Nothing}},
    {Kind::Label, {L"STATIC", kChild | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, NamedBy::Nothing}},
    {Kind::Edit,
     {L"EDIT", kChild | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, NamedBy::Annotation}},
    {Kind::CheckBox, {L"BUTTON", kChild | WS_TABSTOP | BS_CHECKBOX, 0, NamedBy::Annotation}},
    {Kind::RadioButton, {L"BUTTON", kChild | WS_TABSTOP | BS_RADIOBUTTON, 0, NamedBy::Annotation}},
    {Kind::BitButton, {L"BUTTON", kChild | WS_TABSTOP | BS_PUSHBUTTON, 0, NamedBy::Annotation}},
    // Owner-drawn in its colour; it takes clicks, which a plain static lets through.
    {Kind::ColorPanel, {L"STATIC", kChild | SS_OWNERDRAW | SS_NOTIFY, 0, NamedBy::WindowText}},
    // Its window text would name an icon resource.
    {Kind::Picture, {L"STATIC", kChild | SS_ICON | SS_REALSIZECONTROL, 0, NamedBy::Annotation}},
};

constexpr bool InOrderOfKinds() {
  for (std::size_t i = 0; i < std::size(kKinds); ++i) {
    if (static_cast<std::size_t>(kKinds[i].kind) != i) return false;
  }
  return std::size(kKinds) == static_cast<std::size_t>(Kind::Picture) + 1;
}
static_assert(InOrderOfKinds(), "one row for every kind, in the order of the kinds");

}  // namespace

const NativeKind& NativeKindOf(Kind kind) {
  return kKinds[static_cast<std::size_t>(kind)].native;
}

bool IsContainer(Kind kind) {
  return kind == Kind::Panel || kind == Kind::TabSheet;
}

}  // namespace win32
