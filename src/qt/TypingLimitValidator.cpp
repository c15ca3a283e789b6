#include "qt/TypingLimitValidator.h"

#include <QLineEdit>
#include <algorithm>

#include "qt/ModelText.h"
#include "toolkit/TypingLimit.h"

namespace qt {

TypingLimitValidator::TypingLimitValidator(QLineEdit& edit, std::size_t maxLength)
    : QValidator(&edit), maxLength_(maxLength), before_(edit.text()) {
  connect(&edit, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
}

QValidator::State TypingLimitValidator::validate(QString& input, int& position) const {
  const std::string after = ToModelText(input);
  const std::string limited = toolkit::LimitTypedText(ToModelText(before_), after, maxLength_);
  if (limited.size() == after.size()) return Acceptable;
  QString kept = ToQString(limited);
  // The limit counts bytes; a character cut in the middle of its encoding is dropped whole.
  if (!input.contains(QChar::ReplacementCharacter)) kept.remove(QChar::ReplacementCharacter);
  // The cursor stays behind what was kept of the insertion.
  position =
      std::clamp(position - static_cast<int>(input.size() - kept.size()), 0, static_cast<int>(kept.size()));
  input = kept;
  return Acceptable;
}

}  // namespace qt
