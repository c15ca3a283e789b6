#include "qt/TypingLimitValidator.h"

#include <QLineEdit>
#include <algorithm>

#include "toolkit/TypingLimit.h"

namespace qt {

TypingLimitValidator::TypingLimitValidator(QLineEdit& edit, std::size_t maxLength)
    : QValidator(&edit), maxLength_(maxLength), before_(edit.text()) {
  connect(&edit, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
}

QValidator::State TypingLimitValidator::validate(QString& input, int& position) const {
  const QByteArray before = before_.toLocal8Bit();
  const QByteArray after = input.toLocal8Bit();
  const std::string limited =
      toolkit::LimitTypedText({before.constData(), static_cast<std::size_t>(before.size())},
                              {after.constData(), static_cast<std::size_t>(after.size())}, maxLength_);
  if (limited.size() == static_cast<std::size_t>(after.size())) return Acceptable;
  QString kept = QString::fromLocal8Bit(limited.data(), static_cast<qsizetype>(limited.size()));
  // The limit counts bytes; a character cut in the middle of its encoding is dropped whole.
  if (!input.contains(QChar::ReplacementCharacter)) kept.remove(QChar::ReplacementCharacter);
  // The cursor stays behind what was kept of the insertion.
  position =
      std::clamp(position - static_cast<int>(input.size() - kept.size()), 0, static_cast<int>(kept.size()));
  input = kept;
  return Acceptable;
}

}  // namespace qt
