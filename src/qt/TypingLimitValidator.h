#pragma once

#include <QString>
#include <QValidator>
#include <cstddef>

class QLineEdit;

namespace qt {

// Holds an edit to the most characters the user may type, for typing and pasting alike, with the
// control model's one rule. Text the program sets is let through whole: the view announces it
// first with ProgramSetsText. (QLineEdit::setMaxLength would cut that text too.)
class TypingLimitValidator : public QValidator {
 public:
  TypingLimitValidator(QLineEdit& edit, std::size_t maxLength);

  void ProgramSetsText(const QString& text) { before_ = text; }

  State validate(QString& input, int& position) const override;

 private:
  std::size_t maxLength_;
  QString before_;  // the edit's text before the change being validated
};

}  // namespace qt
