// The most characters the user may type holds for typing and pasting through the edit's own editing,
// while text the program puts into an edit is never cut.

#include <ostream>
#include <string>
#include <vector>

#include "ViewFixture.h"

namespace views_test {
namespace {

// One step of a user's input. `key` and `modifiers` are read only for What::Key and `text` only
// for Text and Paste, so TextIn and PasteIn fill the key with a placeholder that is not sent.
struct Input {
  enum class What { Key, Text, Paste } what;
  ViewKey key = ViewKey::End;
  unsigned modifiers = kPlain;
  std::string text;
};
Input KeyIn(ViewKey key, unsigned modifiers = kPlain) {
  return {Input::What::Key, key, modifiers, {}};
}
Input TextIn(const char* text) {
  return {Input::What::Text, ViewKey::End, kPlain, text};
}
Input PasteIn(const char* text) {
  return {Input::What::Paste, ViewKey::End, kPlain, text};
}
// With the whole text selected from the keyboard.
const Input kHome = KeyIn(ViewKey::Home);
// Shift+End selects from the caret onwards, so this has to follow kHome to take in the whole text.
const Input kSelectToEnd = KeyIn(ViewKey::End, kWithShift);

// One edit, the inputs sent to it in order, and the text it must end with. With no inputs the case
// checks the text the dialog started with. `name` becomes part of the test's name, so it must be
// unique and made of letters and digits.
struct TypingCase {
  const char* name;
  const char* edit;
  std::vector<Input> inputs;
  const char* expected;
};

// googletest finds this by argument-dependent lookup, so it must stay in TypingCase's namespace;
// failures then show the case's name.
void PrintTo(const TypingCase& c, std::ostream* os) {
  *os << c.name;
}

class SharedTypingLimitTest : public ViewFixture, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(SharedTypingLimitTest, KeepsTheTypedTextWithinTheLimit) {
  const TypingCase& typing = GetParam();
  if (ModelFocus() != &Control(typing.edit)) ClickControl(typing.edit);
  // Keys and pastes name no control and go wherever the focus is, so the test stops here if that
  // is another control.
  ASSERT_EQ(ModelFocus(), &Control(typing.edit));
  for (const Input& input : typing.inputs) {
    switch (input.what) {
      case Input::What::Key:
        SendKey(input.key, input.modifiers);
        break;
      case Input::What::Text:
        TypeText(input.text);
        break;
      case Input::What::Paste:
        Paste(input.text);
        break;
    }
  }
  // The limit counts what the field already holds. With "19" in CPUEdit and the caret at the
  // start, one of three characters is still free, so pasting "555" adds a single 5 and gives
  // "519". MemUpdEdit starts with "30" and has room for eight of the nine typed digits, so the 9
  // is dropped.
  EXPECT_EQ(ShownText(typing.edit), typing.expected);
  EXPECT_EQ(Control(typing.edit).Text(), typing.expected);  // the model has what the user sees
}

// CPUEdit takes 3 characters and shows the stored 2147483647; MemUpdEdit takes 10 and shows 30.
INSTANTIATE_TEST_SUITE_P(
    View, SharedTypingLimitTest,
    ::testing::Values(
        TypingCase{"ProgramTextIsNotCut", "CPUEdit", {}, "2147483647"},
        TypingCase{"TypingAtTheEndOfALongTextAddsNothing",
                   "CPUEdit",
                   {KeyIn(ViewKey::End), TextIn("5")},
                   "2147483647"},
        TypingCase{"DeletingFromALongTextIsAllowed",
                   "CPUEdit",
                   {KeyIn(ViewKey::End), KeyIn(ViewKey::Backspace)},
                   "214748364"},
        TypingCase{"TypingOverTheSelectionIsCut", "CPUEdit", {kHome, kSelectToEnd, TextIn("12345")}, "123"},
        TypingCase{"ASpaceIsTypedLikeAnyCharacter", "CPUEdit", {kHome, kSelectToEnd, TextIn("1 2 3")}, "1 2"},
        TypingCase{"PastingIsCut",
                   "CPUEdit",
                   {kHome, kSelectToEnd, KeyIn(ViewKey::Delete), PasteIn("98765")},
                   "987"},
        TypingCase{"PastingInTheMiddleTakesWhatFits",
                   "CPUEdit",
                   {kHome, kSelectToEnd, TextIn("19"), kHome, PasteIn("555")},
                   "519"},
        TypingCase{"TenCharactersInALongerField",
                   "MemUpdEdit",
                   {KeyIn(ViewKey::End), TextIn("123456789")},
                   "3012345678"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace views_test
