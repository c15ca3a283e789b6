// The model's text is in the ANSI code page. A character the code page cannot hold, typed or pasted
// into an edit, stays in the window as the user gave it, and leaving the edit refuses the entry as no
// number, as on Linux.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "DialogWindowFixture.h"
#include "fieldrules/FieldRules.h"

namespace win32_test {
namespace {

struct NotHeldCase {
  const char* name;
  std::function<void(DialogWindowFixture&)> enter;
  const wchar_t* shown;
};

void PrintTo(const NotHeldCase& c, std::ostream* os) {
  *os << c.name;
}

class CodePageTest : public DialogWindowFixture, public ::testing::WithParamInterface<NotHeldCase> {};

TEST_P(CodePageTest, StaysAsTypedAndIsRefusedOnLeaving) {
  const std::int32_t stored = Record().Get(settings::fields::MemUpdate);
  ASSERT_EQ(ModelFocus(), &Control("MemUpdEdit"));
  SendKey(views_test::ViewKey::End);
  GetParam().enter(*this);
  EXPECT_EQ(WindowText("MemUpdEdit"), GetParam().shown);

  const views_test::ShownBox box = ClickInBox("OK", [this] { SendKey(views_test::ViewKey::Tab); });
  EXPECT_EQ(box.text, fieldrules::kNotANumberText);
  EXPECT_EQ(WindowFocus(), &Control("MemUpdEdit"));
  EXPECT_EQ(WindowText("MemUpdEdit"), GetParam().shown);
  EXPECT_EQ(Record().Get(settings::fields::MemUpdate), stored);
}

INSTANTIATE_TEST_SUITE_P(
    FormView, CodePageTest,
    ::testing::Values(NotHeldCase{"Typed", [](DialogWindowFixture& view) { view.Type(L"\u0100"); },
                                  L"30\u0100"},
                      NotHeldCase{"Pasted",
                                  [](DialogWindowFixture& view) {
                                    view.Paste(
                                        "1\xC4\x80"
                                        "2");  // 1, A with macron, 2
                                  },
                                  L"301\u01002"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace win32_test
