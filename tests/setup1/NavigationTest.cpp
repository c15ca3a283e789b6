// Keyboard navigation of the dialog: the Enter-key chain, Tab order and where page changes put the focus.

#include <functional>

#include "DialogHarness.h"

namespace setup1_test {
namespace {

using setup1_test::PrintTo;

namespace fields = settings::fields;
using toolkit::Key;

// memFree and logEnabled are switches, 0 or 1. For soundMode the walks below use 0 for no sound, 1
// for the default sound and 2 for the WAV file. Together the three decide which controls are
// enabled and so take part in the Tab order.
settings::SettingsRecord RecordWith(int memFree, int logEnabled, int soundMode) {
  settings::SettingsRecord record = DefaultRecord();
  record.Set(fields::MemFree, memFree);
  record.Set(fields::LogEnabled, logEnabled);
  record.Set(fields::SoundMode, soundMode);
  return record;
}

// Opens the page unless it is open already, then clicks into the start control, if any.
void OpenAt(setup1::TPagesDlg& dlg, const char* page, const char* start) {
  toolkit::Control& sheet = dlg.Find(page);
  // Pressing the tab of the page that is already open would move the focus to PageControl, as the
  // click_open_page case shows, and a walk without a start control would then begin there.
  if (&dlg.ActivePage(dlg.PageControl) != &sheet) dlg.UserPressTab(sheet);
  if (start != nullptr) dlg.UserClick(dlg.Find(start));
}

struct EnterChainCase {
  const char* name;
  const char* page;
  const char* start;
  // The last name is given twice: the second Enter must leave the focus where it was, which shows
  // that the chain has ended.
  std::vector<std::string> afterEachEnter;
};

class EnterChainTest : public DialogTest, public ::testing::WithParamInterface<EnterChainCase> {};

TEST_P(EnterChainTest, MovesAlongTheChainAndStopsOutsideTheEdits) {
  Start();
  OpenAt(*dlg, GetParam().page, GetParam().start);
  ASSERT_EQ(FocusName(), GetParam().start);
  for (const std::string& expected : GetParam().afterEachEnter) {
    dlg->UserKey(Key::Enter);
    EXPECT_EQ(FocusName(), expected);
  }
  // Enter on a check box or the tabs presses nothing.
  EXPECT_TRUE(dlg->MemFreeCheckBox.Checked());
  EXPECT_TRUE(dlg->LogCheckBox.Checked());
  EXPECT_EQ(&dlg->ActivePage(dlg->PageControl), &dlg->Find(GetParam().page));
  EXPECT_TRUE(host.boxes.empty());
}

// In the first case Enter goes from MemUpdEdit to CPUUpdEdit, then to MemFreeCheckBox, and stays
// there. The sound limits end on PageControl instead, where Enter must not open another page.
INSTANTIATE_TEST_SUITE_P(
    Chains, EnterChainTest,
    ::testing::Values(EnterChainCase{"refresh_intervals",
                                     "TabSheet1",
                                     "MemUpdEdit",
                                     {"CPUUpdEdit", "MemFreeCheckBox", "MemFreeCheckBox"}},
                      EnterChainCase{"optimisation",
                                     "TabSheet1",
                                     "FreePhysEdit",
                                     {"CPUEdit", "DelayEdit", "LogCheckBox", "LogCheckBox"}},
                      EnterChainCase{"sound_limits",
                                     "TabSheet2",
                                     "PhysSndLimitEdit",
                                     {"VirtSndLimitEdit", "PageControl", "PageControl"}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// Each step is ">Name" for Tab or "<Name" for Shift+Tab, with the control that has the focus after it.
struct TabWalkCase {
  const char* name;
  int memFree;
  int logEnabled;
  int soundMode;
  const char* page;
  const char* start;  // nullptr: where opening the page left the focus
  std::vector<std::string> steps;
};

class TabOrderTest : public DialogTest, public ::testing::WithParamInterface<TabWalkCase> {};

TEST_P(TabOrderTest, VisitsTheEnabledTabStopsInOrder) {
  const TabWalkCase& walk = GetParam();
  // The record is in place before the dialog exists, so the enabled states come from loading and
  // not from clicks, which would move the focus.
  Start(RecordWith(walk.memFree, walk.logEnabled, walk.soundMode));
  OpenAt(*dlg, walk.page, walk.start);
  for (const std::string& step : walk.steps) {
    dlg->UserKey(step[0] == '>' ? Key::Tab : Key::ShiftTab);
    // ASSERT rather than EXPECT, because a step starts from the control the previous one reached,
    // and after one wrong stop the later results would mean nothing.
    ASSERT_EQ(FocusName(), step.substr(1)) << "at step " << step;
  }
  EXPECT_TRUE(host.boxes.empty());
}

// With both switches at 0 the walk skips FreePhysEdit, CPUEdit, DelayEdit and LogFileSetBtn. The
// two sound sources count as one stop, the chosen one: UseWinSound for mode 1, UseWAV for mode 2.
// In mode 0 they drop out together with the limits and SetWAVFileBtn. Going back from SaveBtn
// enters TabSheet1 at MemUpdEdit but TabSheet2 at SetWAVFileBtn, so a backward walk is not simply
// the forward one reversed.
INSTANTIATE_TEST_SUITE_P(
    Pages, TabOrderTest,
    ::testing::Values(
        TabWalkCase{
            "sensors_all_on",
            1,
            1,
            1,
            "TabSheet1",
            "MemUpdEdit",
            {">CPUUpdEdit", ">MemFreeCheckBox", ">FreePhysEdit", ">CPUEdit", ">DelayEdit", ">LogCheckBox",
             ">LogFileSetBtn", ">SaveBtn", ">BitBtn1", ">PageControl", ">MemUpdEdit"}},
        // Coming back into the page from outside always lands in the first entry.
        TabWalkCase{"sensors_all_on_backwards",
                    1,
                    1,
                    1,
                    "TabSheet1",
                    "DelayEdit",
                    {">LogCheckBox", ">LogFileSetBtn", "<LogCheckBox", "<DelayEdit", "<CPUEdit",
                     "<FreePhysEdit", "<MemFreeCheckBox", "<CPUUpdEdit", "<MemUpdEdit", "<PageControl",
                     "<BitBtn1", "<SaveBtn", "<MemUpdEdit"}},
        TabWalkCase{"sensors_switched_off",
                    0,
                    0,
                    1,
                    "TabSheet1",
                    "MemUpdEdit",
                    {">CPUUpdEdit", ">MemFreeCheckBox", ">LogCheckBox", "<MemFreeCheckBox", ">LogCheckBox",
                     ">SaveBtn", ">BitBtn1", ">PageControl", ">MemUpdEdit"}},
        TabWalkCase{"sounds_default_sound",
                    1,
                    1,
                    1,
                    "TabSheet2",
                    nullptr,
                    {">SoundsCheckBox", ">UseWinSound", ">PhysSndLimitEdit", ">VirtSndLimitEdit",
                     ">SetWAVFileBtn", ">SaveBtn", ">BitBtn1", ">PageControl", ">SoundsCheckBox",
                     "<PageControl", "<BitBtn1", "<SaveBtn", "<SetWAVFileBtn", "<VirtSndLimitEdit",
                     "<PhysSndLimitEdit", "<UseWinSound", "<SoundsCheckBox"}},
        TabWalkCase{"sounds_wav_file",
                    1,
                    1,
                    2,
                    "TabSheet2",
                    nullptr,
                    {">SoundsCheckBox", ">UseWAV", ">PhysSndLimitEdit", "<UseWAV", "<SoundsCheckBox"}},
        TabWalkCase{"sounds_off",
                    1,
                    1,
                    0,
                    "TabSheet2",
                    nullptr,
                    {">SoundsCheckBox", ">SaveBtn", "<SoundsCheckBox", "<PageControl", "<BitBtn1"}},
        // The top button is last in the page's order, and every entry into the page lands on it.
        TabWalkCase{"colors",
                    1,
                    1,
                    1,
                    "TabSheet3",
                    nullptr,
                    {">SaveBtn", "<BackColorChange", "<HighColorChange", "<MedColorChange", "<LowColorChange",
                     "<TextColorChange", "<PageControl", ">BackColorChange"}},
        TabWalkCase{"about",
                    1,
                    1,
                    1,
                    "TabSheet4",
                    nullptr,
                    {">VisitWebBtn", ">SaveBtn", ">BitBtn1", ">PageControl", "<BitBtn1", "<SaveBtn",
                     "<VisitWebBtn", "<PageControl"}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

struct PageChangeCase {
  const char* name;
  const char* openFirst;  // tab clicked before the change, or nullptr
  std::function<void(setup1::TPagesDlg&)> change;
  const char* page;
  const char* focus;
};

class PageChangeTest : public DialogTest, public ::testing::WithParamInterface<PageChangeCase> {};

TEST_P(PageChangeTest, FocusesTheNewPagesGroupBoxExceptOnAbout) {
  Start();
  // Puts the dialog on another page first; without it the change starts from TabSheet1 with the
  // focus in MemUpdEdit.
  if (GetParam().openFirst != nullptr) dlg->UserPressTab(Named(GetParam().openFirst));
  GetParam().change(*dlg);
  EXPECT_EQ(dlg->ActivePage(dlg->PageControl).Name(), GetParam().page);
  EXPECT_EQ(FocusName(), GetParam().focus);
}

// sheet is both the tab that gets clicked and the page expected afterwards. The lambda keeps just
// the pointer and runs later, when the test does, so the name has to be a string literal or live
// as long as one.
PageChangeCase Click(const char* name, const char* openFirst, const char* sheet, const char* focus) {
  return {name, openFirst, [sheet](setup1::TPagesDlg& d) { d.UserPressTab(d.Find(sheet)); }, sheet, focus};
}

// Key and page are separate here, since the page a key leads to depends on the one that is open:
// Ctrl+Tab gives TabSheet2 from TabSheet1 but TabSheet1 from TabSheet4.
PageChangeCase Press(const char* name, const char* openFirst, Key key, const char* page, const char* focus) {
  return {name, openFirst, [key](setup1::TPagesDlg& d) { d.UserKey(key); }, page, focus};
}

// Ctrl+Tab and Ctrl+Shift+Tab wrap round at the ends, while the Right key stops at the last tab.
// The arrow cases need the focus on the tabs, so they open TabSheet4 first, which leaves it on
// PageControl; in right_outside_the_tabs the focus is in an edit and the page stays.
INSTANTIATE_TEST_SUITE_P(
    Changes, PageChangeTest,
    ::testing::Values(
        Click("click_sounds", nullptr, "TabSheet2", "SoundsBox"),
        Click("click_colors", nullptr, "TabSheet3", "BackColorChange"),
        Click("click_about", nullptr, "TabSheet4", "PageControl"),
        Click("click_sensors", "TabSheet4", "TabSheet1", "MemUpdEdit"),
        Click("click_open_page", nullptr, "TabSheet1", "PageControl"),
        Press("ctrl_tab", nullptr, Key::CtrlTab, "TabSheet2", "SoundsBox"),
        Press("ctrl_tab_from_colors", "TabSheet3", Key::CtrlTab, "TabSheet4", "PageControl"),
        Press("ctrl_tab_wraps_to_sensors", "TabSheet4", Key::CtrlTab, "TabSheet1", "MemUpdEdit"),
        Press("ctrl_shift_tab_wraps_to_about", nullptr, Key::CtrlShiftTab, "TabSheet4", "PageControl"),
        Press("left_on_the_tabs", "TabSheet4", Key::Left, "TabSheet3", "BackColorChange"),
        Press("right_on_the_last_tab", "TabSheet4", Key::Right, "TabSheet4", "PageControl"),
        Press("right_outside_the_tabs", nullptr, Key::Right, "TabSheet1", "MemUpdEdit")),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

using AboutPageTest = DialogTest;

TEST_F(AboutPageTest, VisitingAndTheHomePageButtonChangeNothingButOpenTheShortcutEachTime) {
  Start();
  const settings::SettingsRecord::Image record = Record().Bytes();
  dlg->UserPressTab(dlg->TabSheet4);
  dlg->UserClick(dlg->VisitWebBtn);
  dlg->UserKey(Key::Enter);  // Enter presses the focused button
  dlg->UserKey(Key::Space);
  // One entry for the click, one for Enter and one for Space; the focus has to stay on the button
  // between them for the keys to reach it.
  EXPECT_EQ(documents.opened, (std::vector<std::string>{"zok.url", "zok.url", "zok.url"}));
  EXPECT_EQ(Record().Bytes(), record);
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(FocusName(), "VisitWebBtn");
}

using KeyboardTest = DialogTest;

TEST_F(KeyboardTest, EscapeDoesNothing) {
  Start();
  // Leaves text that is not a number in the edit and the focus still there, so Escape is tried in
  // the middle of an entry; it must neither bring up a box nor end the event loop.
  Retype(dlg->MemUpdEdit, "abc");
  dlg->UserKey(Key::Escape);
  EXPECT_EQ(FocusName(), "MemUpdEdit");
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(host.endEventLoopCalls, 0);
}

}  // namespace
}  // namespace setup1_test
