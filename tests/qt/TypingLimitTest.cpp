// The most characters the user may type holds for typing and pasting through Qt's own editing,
// while text the program puts into an edit is never cut.

#include <QClipboard>
#include <QGuiApplication>

#include "DialogWindowFixture.h"

namespace qt_test {
namespace {

// Replays a list of keystrokes, typed strings and pastes on one edit of the dialog, then compares
// the resulting text in both the Qt widget and the model. Each case names the edit, its inputs in
// order and the one text expected in both places. The inputs go to whatever holds the focus, so
// the test settles the focus before it replays them.
struct Input {
  enum class What { Key, Text, Paste } what;
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  QString text;
};
// The text stays empty, as the replay reads only the key and modifiers of a Key input.
Input KeyIn(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return {Input::What::Key, key, modifiers, {}};
}
Input TextIn(const char* text) {
  return {Input::What::Text, Qt::Key_unknown, Qt::NoModifier, QString::fromLatin1(text)};
}
Input PasteIn(const char* text) {
  return {Input::What::Paste, Qt::Key_unknown, Qt::NoModifier, QString::fromLatin1(text)};
}

struct TypingCase {
  // Becomes the test's name suffix, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  const char* edit;
  // Run in order on the same edit. An empty list checks the text as the dialog first shows it.
  std::vector<Input> inputs;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TypingCase; without it a failure would print the raw bytes.
void PrintTo(const TypingCase& c, std::ostream* os) {
  *os << c.name;
}

class TypingLimitTest : public DialogWindowFixture, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingLimitTest, KeepsTheTypedTextWithinTheLimit) {
  const TypingCase& typing = GetParam();
  if (ModelFocus() != &Control(typing.edit)) Click(typing.edit);
  // Stops here if the focus is elsewhere, since the inputs would then change another control.
  ASSERT_EQ(ModelFocus(), &Control(typing.edit));
  for (const Input& input : typing.inputs) {
    switch (input.what) {
      case Input::What::Key:
        Press(input.key, input.modifiers);
        break;
      case Input::What::Text:
        Type(input.text);
        break;
      case Input::What::Paste:
        // The clipboard must be filled before Ctrl+V, which reads it. With "19" in a limit of 3
        // and the cursor at the start, pasting "555" has room for one character, giving "519".
        QGuiApplication::clipboard()->setText(input.text);
        Press(Qt::Key_V, Qt::ControlModifier);
        break;
    }
  }
  EXPECT_EQ(Edit(typing.edit)->text(), QString::fromLatin1(typing.expected));
  EXPECT_EQ(Control(typing.edit).Text(), typing.expected);  // the model has what the user sees
}

// CPUEdit takes 3 characters and shows the stored 2147483647; MemUpdEdit takes 10 and shows 30.
INSTANTIATE_TEST_SUITE_P(
    FormView, TypingLimitTest,
    ::testing::Values(
        TypingCase{"ProgramTextIsNotCut", "CPUEdit", {}, "2147483647"},
        TypingCase{"TypingAtTheEndOfALongTextAddsNothing",
                   "CPUEdit",
                   {KeyIn(Qt::Key_End), TextIn("5")},
                   "2147483647"},
        TypingCase{"DeletingFromALongTextIsAllowed",
                   "CPUEdit",
                   {KeyIn(Qt::Key_End), KeyIn(Qt::Key_Backspace)},
                   "214748364"},
        TypingCase{"TypingOverTheSelectionIsCut",
                   "CPUEdit",
                   {KeyIn(Qt::Key_A, Qt::ControlModifier), TextIn("12345")},
                   "123"},
        TypingCase{"ASpaceIsTypedLikeAnyCharacter",
                   "CPUEdit",
                   {KeyIn(Qt::Key_A, Qt::ControlModifier), TextIn("1 2 3")},
                   "1 2"},
        TypingCase{"PastingIsCut",
                   "CPUEdit",
                   {KeyIn(Qt::Key_A, Qt::ControlModifier), KeyIn(Qt::Key_Delete), PasteIn("98765")},
                   "987"},
        TypingCase{"PastingInTheMiddleTakesWhatFits",
                   "CPUEdit",
                   {KeyIn(Qt::Key_A, Qt::ControlModifier), TextIn("19"), KeyIn(Qt::Key_Home), PasteIn("555")},
                   "519"},
        TypingCase{"TenCharactersInALongerField",
                   "MemUpdEdit",
                   {KeyIn(Qt::Key_End), TextIn("123456789")},
                   "3012345678"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qt_test
