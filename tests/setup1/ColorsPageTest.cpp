// The Colors page: five rows, each a panel and a "Change" button sharing one colour dialog.

#include <string>

#include "DialogHarness.h"

namespace dialogtest {
namespace {

namespace fields = settings::fields;

constexpr std::uint32_t kRed = 0x000000FF;

class ColorsPageTest : public DialogTest {
 protected:
  std::vector<std::optional<std::uint32_t>> PanelColours() const {
    std::vector<std::optional<std::uint32_t>> colours;
    for (const toolkit::Control* panel : {&dlg->BackColorPanel, &dlg->TextColorPanel, &dlg->LowColorPanel,
                                          &dlg->MedColorPanel, &dlg->HighColorPanel}) {
      colours.push_back(panel->Color());
    }
    return colours;
  }
  std::vector<std::optional<std::uint32_t>> RecordColours() {
    std::vector<std::optional<std::uint32_t>> colours;
    for (settings::ColourField field :
         {fields::BackColor, fields::TextColor, fields::LowColor, fields::MedColor, fields::HighColor}) {
      colours.push_back(Record().Get(field));
    }
    return colours;
  }
};

TEST_F(ColorsPageTest, PanelsShowTheFaceColourUntilTheFirstVisitThenTheRecord) {
  settings::SettingsRecord record = DefaultRecord();
  record.Set(fields::MedColor, 0xFF123456);  // shown as stored, top byte included
  Start(record);
  EXPECT_EQ(PanelColours(), std::vector<std::optional<std::uint32_t>>(5));
  dlg->UserClickTab(dlg->TabSheet3);
  EXPECT_EQ(PanelColours(), RecordColours());
  EXPECT_EQ(dlg->MedColorPanel.Color(), 0xFF123456u);
  EXPECT_EQ(FocusName(), "BackColorChange");
}

// Panel and button of a row do the same; a confirmed colour goes to that row's panel and field only.
struct ColourRowCase {
  const char* pressed;
  std::size_t row;     // 0 = background ... 4 = high level
  std::size_t offset;  // of the row's field in the record
};

class ColourRowTest : public ColorsPageTest, public ::testing::WithParamInterface<ColourRowCase> {};

TEST_P(ColourRowTest, ConfirmedColourGoesToItsRowsPanelAndField) {
  Start();
  dlg->UserClickTab(dlg->TabSheet3);
  std::vector<std::uint8_t> expected(Record().Bytes().begin(), Record().Bytes().end());
  std::vector<std::optional<std::uint32_t>> panels = PanelColours();

  host.colourAnswers = {0x00ABCDEFu};
  dlg->UserPress(Named(GetParam().pressed));

  PutLE32(expected, GetParam().offset, 0x00ABCDEF);
  EXPECT_EQ(std::vector<std::uint8_t>(Record().Bytes().begin(), Record().Bytes().end()), expected);
  panels[GetParam().row] = 0x00ABCDEFu;
  EXPECT_EQ(PanelColours(), panels);
  EXPECT_EQ(host.colourRequests, std::vector<std::uint32_t>{0});  // black first, whatever the row holds
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ColourRowTest,
    ::testing::Values(ColourRowCase{"BackColorPanel", 0, 570}, ColourRowCase{"BackColorChange", 0, 570},
                      ColourRowCase{"TextColorPanel", 1, 574}, ColourRowCase{"TextColorChange", 1, 574},
                      ColourRowCase{"LowColorPanel", 2, 578}, ColourRowCase{"LowColorChange", 2, 578},
                      ColourRowCase{"MedColorPanel", 3, 582}, ColourRowCase{"MedColorChange", 3, 582},
                      ColourRowCase{"HighColorPanel", 4, 586}, ColourRowCase{"HighColorChange", 4, 586}),
    [](const auto& info) { return std::string(info.param.pressed); });

TEST_F(ColorsPageTest, TheDialogPreselectsTheLastConfirmedColourAcrossRows) {
  Start();
  dlg->UserClickTab(dlg->TabSheet3);
  host.colourAnswers = {kRed, std::nullopt, std::nullopt};
  dlg->UserPress(dlg->TextColorChange);
  const auto& bytes = Record().Bytes();
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 574, bytes.begin() + 578),
            (std::vector<std::uint8_t>{0xFF, 0x00, 0x00, 0x00}));

  const settings::SettingsRecord::Image afterRed = Record().Bytes();
  const auto panelsAfterRed = PanelColours();
  dlg->UserPress(dlg->HighColorPanel);  // cancelled
  dlg->UserPress(dlg->LowColorChange);  // cancelled
  EXPECT_EQ(host.colourRequests, (std::vector<std::uint32_t>{0, kRed, kRed}));
  EXPECT_EQ(Record().Bytes(), afterRed);
  EXPECT_EQ(PanelColours(), panelsAfterRed);
  EXPECT_EQ(dlg->ColorDialog1.color, kRed);
}

TEST_F(ColorsPageTest, ColourDialogKeepsThePageOpenAndARevisitShowsTheRecord) {
  Start();
  dlg->UserClickTab(dlg->TabSheet3);
  host.colourAnswers = {0x00010203u};
  dlg->UserPress(dlg->LowColorPanel);
  dlg->UserActivate();  // the window is active again after the modal dialog
  EXPECT_EQ(&dlg->ActivePage(dlg->PageControl), &dlg->TabSheet3);
  dlg->UserClickTab(dlg->TabSheet4);
  dlg->UserClickTab(dlg->TabSheet3);
  EXPECT_EQ(PanelColours(), RecordColours());
  EXPECT_EQ(dlg->LowColorPanel.Color(), 0x00010203u);
  EXPECT_EQ(FocusName(), "BackColorChange");
}

}  // namespace
}  // namespace dialogtest
