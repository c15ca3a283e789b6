// The most characters the user may type holds for typing and pasting through the edit's own editing,
// while text the program puts into an edit is never cut; and what the user types or pastes stays as
// it is even where the code page cannot hold it.

#include <cstring>

#include "DialogWindowFixture.h"
#include "fieldrules/FieldRules.h"

namespace win32_test {
namespace {

void PutOnClipboard(const std::wstring& text) {
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
  }
  CloseClipboard();
}

struct Input {
  enum class What { Key, Text, Paste } what;
  WORD key = 0;
  unsigned modifiers = kNoModifier;
  std::wstring text;
};
Input KeyIn(WORD key, unsigned modifiers = kNoModifier) {
  return {Input::What::Key, key, modifiers, {}};
}
Input TextIn(const wchar_t* text) {
  return {Input::What::Text, 0, kNoModifier, text};
}
Input PasteIn(const wchar_t* text) {
  return {Input::What::Paste, 0, kNoModifier, text};
}
// The whole text selected from the keyboard.
const Input kHome = KeyIn(VK_HOME);
const Input kSelectToEnd = KeyIn(VK_END, kShift);

struct TypingCase {
  const char* name;
  const char* edit;
  std::vector<Input> inputs;
  const wchar_t* expected;
};

void PrintTo(const TypingCase& c, std::ostream* os) {
  *os << c.name;
}

class TypingLimitTest : public DialogWindowFixture, public ::testing::WithParamInterface<TypingCase> {
 protected:
  void Enter(const TypingCase& typing) {
    if (ModelFocus() != &Control(typing.edit)) Click(typing.edit);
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
          PutOnClipboard(input.text);
          Press('V', kCtrl);
          break;
      }
    }
  }
};

TEST_P(TypingLimitTest, KeepsTheTypedTextWithinTheLimit) {
  const TypingCase& typing = GetParam();
  Enter(typing);
  EXPECT_EQ(WindowText(typing.edit), typing.expected);
  // The model has what the user sees.
  EXPECT_EQ(Control(typing.edit).Text(),
            std::string(typing.expected, typing.expected + wcslen(typing.expected)));
}

// CPUEdit takes 3 characters and shows the stored 2147483647; MemUpdEdit takes 10 and shows 30.
INSTANTIATE_TEST_SUITE_P(
    FormView, TypingLimitTest,
    ::testing::Values(
        TypingCase{"ProgramTextIsNotCut", "CPUEdit", {}, L"2147483647"},
        TypingCase{
            "TypingAtTheEndOfALongTextAddsNothing", "CPUEdit", {KeyIn(VK_END), TextIn(L"5")}, L"2147483647"},
        TypingCase{
            "DeletingFromALongTextIsAllowed", "CPUEdit", {KeyIn(VK_END), KeyIn(VK_BACK)}, L"214748364"},
        TypingCase{"TypingOverTheSelectionIsCut", "CPUEdit", {kHome, kSelectToEnd, TextIn(L"12345")}, L"123"},
        TypingCase{
            "ASpaceIsTypedLikeAnyCharacter", "CPUEdit", {kHome, kSelectToEnd, TextIn(L"1 2 3")}, L"1 2"},
        TypingCase{
            "PastingIsCut", "CPUEdit", {kHome, kSelectToEnd, KeyIn(VK_DELETE), PasteIn(L"98765")}, L"987"},
        TypingCase{"PastingInTheMiddleTakesWhatFits",
                   "CPUEdit",
                   {kHome, kSelectToEnd, TextIn(L"19"), kHome, PasteIn(L"555")},
                   L"519"},
        TypingCase{"TenCharactersInALongerField",
                   "MemUpdEdit",
                   {KeyIn(VK_END), TextIn(L"123456789")},
                   L"3012345678"}),
    [](const auto& info) { return std::string(info.param.name); });

// The model's text is in the ANSI code page. A character it cannot hold stays in the edit as typed,
// and leaving the edit refuses the entry as no number, as on Linux.
using NotHeldTextTest = TypingLimitTest;

TEST_P(NotHeldTextTest, StaysAsTypedAndIsRefusedOnLeaving) {
  const TypingCase& typing = GetParam();
  const std::int32_t stored = Record().Get(settings::fields::MemUpdate);
  Enter(typing);
  EXPECT_EQ(WindowText(typing.edit), typing.expected);

  const views_test::ShownBox box = ClickInBox("OK", [this] { Press(VK_TAB); });
  EXPECT_EQ(box.text, fieldrules::kNotANumberText);
  EXPECT_EQ(WindowFocus(), &Control(typing.edit));
  EXPECT_EQ(WindowText(typing.edit), typing.expected);
  EXPECT_EQ(Record().Get(settings::fields::MemUpdate), stored);
}

INSTANTIATE_TEST_SUITE_P(
    FormView, NotHeldTextTest,
    ::testing::Values(TypingCase{"Typed", "MemUpdEdit", {KeyIn(VK_END), TextIn(L"\u0100")}, L"30\u0100"},
                      TypingCase{
                          "Pasted", "MemUpdEdit", {KeyIn(VK_END), PasteIn(L"1\u01002")}, L"301\u01002"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace win32_test
