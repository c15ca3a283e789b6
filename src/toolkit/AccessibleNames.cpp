#include "toolkit/AccessibleNames.h"

#include <string_view>

#include "rules/ColorText.h"
#include "toolkit/FormRows.h"

namespace toolkit {
namespace {

bool OnColorRow(const Control& control) {
  if (control.Parent() == nullptr) return false;
  for (const Control* sibling : control.Parent()->Children()) {
    if (sibling->GetKind() == Kind::ColorPanel && OnRowOf(*sibling, control)) return true;
  }
  return false;
}

// "... and CPU usage is under :" reads as "and CPU usage is under".
std::string Spoken(std::string_view caption) {
  const auto first = caption.find_first_not_of(". ");
  const auto last = caption.find_last_not_of(": ");
  if (first == std::string_view::npos || last == std::string_view::npos || last < first) return {};
  return std::string(caption.substr(first, last - first + 1));
}

std::string RowLabelName(const Control& control) {
  const Control* label = RowLabel(control);
  return label != nullptr ? Spoken(label->Text()) : std::string();
}

}  // namespace

std::string AccessibleName(const Control& control) {
  switch (control.GetKind()) {
    case Kind::Edit:
    case Kind::ColorPanel:
      return RowLabelName(control);
    case Kind::BitButton:
      // A person using speech input says what they see: the caption comes first.
      return OnColorRow(control) ? control.Text() + " " + RowLabelName(control) : control.Text();
    case Kind::CheckBox:
    case Kind::RadioButton:
      return control.Text();
    case Kind::Picture:
      // A picture says what its frame is about.
      return control.Parent() != nullptr && control.Parent()->GetKind() == Kind::GroupBox
                 ? control.Parent()->Text()
                 : std::string();
    default:
      return {};
  }
}

std::string AccessibleDescription(const Control& control) {
  if (control.GetKind() != Kind::ColorPanel || !control.Color()) return {};
  return rules::ColorText(*control.Color());
}

}  // namespace toolkit
