// The program's message boxes as the view's real boxes: how each way of closing them is reported.

#include <ostream>
#include <string>

#include "ViewFixture.h"

namespace views_test {
namespace {

using platform::BoxKind;
using platform::BoxResult;

// One way of closing one kind of box. The name also becomes part of the test's name, so it must be
// unique and made of letters, digits and underscores.
struct ClosingCase {
  const char* name;
  BoxKind kind;
  Reply answer;
  BoxResult expected;
};

// GoogleTest finds this by the argument's namespace and prints the case's name with it, not its
// raw bytes.
void PrintTo(const ClosingCase& c, std::ostream* os) {
  *os << c.name;
}

// ViewFixture already brings the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class SharedBoxClosingTest : public ViewFixture, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(SharedBoxClosingTest, ReportsHowTheBoxWasClosed) {
  BoxResult result = BoxResult::Ok;
  // ShowMessage does not return until the box is closed, so the answer is handed over together
  // with the code that opens the box.
  const ShownBox seen = AnswerBox(GetParam().answer, [&] {
    result = Boxes().ShowMessage(GetParam().kind, "Would you like to continue?");
  });
  // Some cases expect Ok, which is also the starting value of the result, so the test first makes
  // sure that a box came up.
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(result, GetParam().expected);
}

// Escape reports No where there is a No button and Ok in an error box, while the close box reports
// Closed for each kind tried with it.
INSTANTIATE_TEST_SUITE_P(
    View, SharedBoxClosingTest,
    ::testing::Values(
        ClosingCase{"WarningYes", BoxKind::Warning, ClickOn("&Yes"), BoxResult::Yes},
        ClosingCase{"WarningNo", BoxKind::Warning, ClickOn("&No"), BoxResult::No},
        ClosingCase{"WarningEnterIsYes", BoxKind::Warning, PressKey(ViewKey::Enter), BoxResult::Yes},
        ClosingCase{"WarningEscapeIsNo", BoxKind::Warning, PressKey(ViewKey::Escape), BoxResult::No},
        ClosingCase{"WarningLetterN", BoxKind::Warning, PressKey(ViewKey::N), BoxResult::No},
        // The title bar's close box is not the No button, although No is the Escape button.
        ClosingCase{"WarningCloseBox", BoxKind::Warning, CloseBox(), BoxResult::Closed},
        ClosingCase{"ErrorOk", BoxKind::Error, ClickOn("OK"), BoxResult::Ok},
        ClosingCase{"ErrorEscape", BoxKind::Error, PressKey(ViewKey::Escape), BoxResult::Ok},
        ClosingCase{"ErrorCloseBox", BoxKind::Error, CloseBox(), BoxResult::Closed},
        ClosingCase{"AdministratorQuestionYes", BoxKind::AdministratorQuestion, ClickOn("&Yes"),
                    BoxResult::Yes},
        ClosingCase{"AdministratorQuestionEnterIsYes", BoxKind::AdministratorQuestion,
                    PressKey(ViewKey::Enter), BoxResult::Yes},
        ClosingCase{"AdministratorQuestionEscapeIsNo", BoxKind::AdministratorQuestion,
                    PressKey(ViewKey::Escape), BoxResult::No},
        ClosingCase{"AdministratorQuestionCloseBox", BoxKind::AdministratorQuestion, CloseBox(),
                    BoxResult::Closed},
        ClosingCase{"PlainEnter", BoxKind::Plain, PressKey(ViewKey::Enter), BoxResult::Ok}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace views_test
