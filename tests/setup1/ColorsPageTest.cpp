// The Colors page: five rows, each a panel and a "Change" button sharing one colour dialog.

#include <string>

#include "DialogHarness.h"

namespace setup1_test {
namespace {

namespace fields = settings::fields;

// The lowest byte holds red, so the record stores this value as FF 00 00 00, which is what the
// shared-dialog test reads back.
constexpr std::uint32_t kRed = 0x000000FF;

class ColorsPageTest : public DialogTest {
 protected:
  // Collects the panels in row order, background to high level. RecordColors and ColorRowCase::row
  // use the same order, so a row added or moved here has to change there too. An entry is empty
  // while a panel has no colour of its own.
  std::vector<std::optional<std::uint32_t>> PanelColors() const {
    std::vector<std::optional<std::uint32_t>> colors;
    for (const toolkit::Control* panel : {&dlg->BackColorPanel, &dlg->TextColorPanel, &dlg->LowColorPanel,
                                          &dlg->MedColorPanel, &dlg->HighColorPanel}) {
      colors.push_back(panel->Color());
    }
    return colors;
  }
  std::vector<std::optional<std::uint32_t>> RecordColors() {
    std::vector<std::optional<std::uint32_t>> colors;
    for (settings::ColorField field :
         {fields::BackColor, fields::TextColor, fields::LowColor, fields::MedColor, fields::HighColor}) {
      colors.push_back(Record().Get(field));
    }
    return colors;
  }
};

TEST_F(ColorsPageTest, PanelsShowTheFaceColorUntilTheFirstVisitThenTheRecord) {
  settings::SettingsRecord record = DefaultRecord();
  record.Set(fields::MedColor, 0xFF123456);  // shown as stored, top byte included
  Start(record);
  // Five empty entries: the dialog is already shown, yet no panel takes a colour from the record
  // until TabSheet3 is opened.
  EXPECT_EQ(PanelColors(), std::vector<std::optional<std::uint32_t>>(5));
  dlg->UserPressTab(dlg->TabSheet3);
  EXPECT_EQ(PanelColors(), RecordColors());
  EXPECT_EQ(dlg->MedColorPanel.Color(), 0xFF123456u);
  EXPECT_EQ(FocusName(), "BackColorChange");
}

// Panel and button of a row do the same; a confirmed colour goes to that row's panel and field only.
struct ColorRowCase {
  const char* pressed;
  std::size_t row;     // 0 = background ... 4 = high level
  std::size_t offset;  // of the row's field in the record
};

class ColorRowTest : public ColorsPageTest, public ::testing::WithParamInterface<ColorRowCase> {};

TEST_P(ColorRowTest, ConfirmedColorGoesToItsRowsPanelAndField) {
  Start();
  dlg->UserPressTab(dlg->TabSheet3);
  // Both snapshots are taken before the click, so the comparisons below cover the whole record and
  // all five panels, and a colour that also landed in another row would show.
  std::vector<std::uint8_t> expected(Record().Bytes().begin(), Record().Bytes().end());
  std::vector<std::optional<std::uint32_t>> panels = PanelColors();

  host.colorAnswers = {0x00ABCDEFu};
  dlg->UserClick(Named(GetParam().pressed));

  PutLE32(expected, GetParam().offset, 0x00ABCDEF);
  EXPECT_EQ(std::vector<std::uint8_t>(Record().Bytes().begin(), Record().Bytes().end()), expected);
  panels[GetParam().row] = 0x00ABCDEFu;
  EXPECT_EQ(PanelColors(), panels);
  EXPECT_EQ(host.colorRequests, std::vector<std::uint32_t>{0});  // black first, whatever the row holds
}

// The offsets follow 570 + 4 * row, so row 3 is 570 + 12 = 582, and row 4 fills bytes 586 to 589,
// the end of the 590-byte record.
INSTANTIATE_TEST_SUITE_P(
    Rows, ColorRowTest,
    ::testing::Values(ColorRowCase{"BackColorPanel", 0, 570}, ColorRowCase{"BackColorChange", 0, 570},
                      ColorRowCase{"TextColorPanel", 1, 574}, ColorRowCase{"TextColorChange", 1, 574},
                      ColorRowCase{"LowColorPanel", 2, 578}, ColorRowCase{"LowColorChange", 2, 578},
                      ColorRowCase{"MedColorPanel", 3, 582}, ColorRowCase{"MedColorChange", 3, 582},
                      ColorRowCase{"HighColorPanel", 4, 586}, ColorRowCase{"HighColorChange", 4, 586}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.pressed); });

TEST_F(ColorsPageTest, TheDialogPreselectsTheLastConfirmedColorAcrossRows) {
  Start();
  dlg->UserPressTab(dlg->TabSheet3);
  // One answer per click: red is confirmed, then two cancels. The low row holds 0x0000FF00 in the
  // default record, so its request for kRed shows that the last confirmed colour is offered and
  // not the row's own.
  host.colorAnswers = {kRed, std::nullopt, std::nullopt};
  dlg->UserClick(dlg->TextColorChange);
  const auto& bytes = Record().Bytes();
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 574, bytes.begin() + 578),
            (std::vector<std::uint8_t>{0xFF, 0x00, 0x00, 0x00}));

  // A copy, not a reference like bytes above: a reference would follow the live record, and the
  // comparison after the two cancels could not fail.
  const settings::SettingsRecord::Image afterRed = Record().Bytes();
  const auto panelsAfterRed = PanelColors();
  dlg->UserClick(dlg->HighColorPanel);  // cancelled
  dlg->UserClick(dlg->LowColorChange);  // cancelled
  EXPECT_EQ(host.colorRequests, (std::vector<std::uint32_t>{0, kRed, kRed}));
  EXPECT_EQ(Record().Bytes(), afterRed);
  EXPECT_EQ(PanelColors(), panelsAfterRed);
  EXPECT_EQ(dlg->ColorDialog1.color, kRed);
}

TEST_F(ColorsPageTest, ColorDialogKeepsThePageOpenAndARevisitShowsTheRecord) {
  Start();
  dlg->UserPressTab(dlg->TabSheet3);
  host.colorAnswers = {0x00010203u};
  dlg->UserClick(dlg->LowColorPanel);
  dlg->UserActivate();  // the window is active again after the modal dialog
  EXPECT_EQ(&dlg->ActivePage(dlg->PageControl), &dlg->TabSheet3);
  // Opens the page afresh, so the panels have to agree with the record on a later visit too, not
  // just straight after the choice.
  dlg->UserPressTab(dlg->TabSheet4);
  dlg->UserPressTab(dlg->TabSheet3);
  EXPECT_EQ(PanelColors(), RecordColors());
  EXPECT_EQ(dlg->LowColorPanel.Color(), 0x00010203u);
  EXPECT_EQ(FocusName(), "BackColorChange");
}

}  // namespace
}  // namespace setup1_test
