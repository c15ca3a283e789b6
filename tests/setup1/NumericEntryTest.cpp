// The seven numeric entries: checked when the focus leaves them, stored in the record's units.

#include <functional>
#include <optional>

#include "DialogHarness.h"
#include "toolkit/FormBinding.h"

namespace setup1_test {
namespace {

using setup1_test::PrintTo;

namespace fields = settings::fields;
using platform::BoxKind;
using toolkit::Key;

// The two sound limits sit on TabSheet2 and the other five entries on TabSheet1. An edit name that
// is not listed here also falls through to TabSheet1, so an entry added to another page needs its
// own case.
const char* PageOf(const std::string& edit) {
  return edit == "PhysSndLimitEdit" || edit == "VirtSndLimitEdit" ? "TabSheet2" : "TabSheet1";
}

// Presses the tab only when another page is showing. The five entries on the start page are
// therefore tested as Start left them, without an extra tab press that would move the focus or
// refill the page.
void OpenPageOf(setup1::TPagesDlg& dlg, const std::string& edit) {
  toolkit::Control& page = dlg.Find(PageOf(edit));
  if (&dlg.ActivePage(dlg.PageControl) != &page) dlg.UserPressTab(page);
}

// The default record holds 1, 2, 90 seconds, 80 %, 64, 32 and 256 MB; totals are 512 and 1536 MB.
struct EntryCase {
  const char* edit;
  const char* typed;
  // The test reads this field before and after the exit, so it must be the one that the named edit
  // writes. A wrong pairing would make an accepted case fail, but could let a refused one pass.
  settings::Int32Field field;
  std::optional<std::int32_t> stored;  // nullopt: refused with `message`
  // Compared only when `stored` is empty; accepted cases leave it null.
  const char* message;
  const char* label;  // the minutes label, or nullptr
  const char* labelText;
};

// GoogleTest finds this overload through the namespace of EntryCase and uses it to name the
// parameter of a failing case, for example MemUpdEdit '30 ', where the quotes make the trailing
// blank visible.
void PrintTo(const EntryCase& entry, std::ostream* os) {
  *os << entry.edit << " '" << entry.typed << "'";
}

class EntryTest : public DialogTest, public ::testing::WithParamInterface<EntryCase> {};

// Tab is what makes the focus leave the edit, and leaving is what triggers the check. The old
// value is read after the page is open, so anything that start-up or the page fill writes to the
// record does not count as a change made by the entry.
TEST_P(EntryTest, StoresAnAcceptedValueOrRefusesItWithAMessage) {
  const EntryCase& entry = GetParam();
  Start();
  OpenPageOf(*dlg, entry.edit);
  toolkit::Control& edit = Named(entry.edit);
  const std::int32_t before = Record().Get(entry.field);
  Retype(edit, entry.typed);
  dlg->UserKey(Key::Tab);

  // Accepted text stays as typed even when the stored number would be written differently: "$1E"
  // remains in the edit while the record receives 30.
  EXPECT_EQ(edit.Text(), entry.typed);  // never rewritten
  if (entry.stored) {
    EXPECT_EQ(Record().Get(entry.field), *entry.stored);
    EXPECT_NE(FocusName(), entry.edit);
    EXPECT_TRUE(host.boxes.empty());
  } else {
    // A refusal has three visible effects that must come together: the record keeps its old value,
    // the focus is back on the same edit, and exactly one plain box with the expected message was
    // shown.
    EXPECT_EQ(Record().Get(entry.field), before);
    EXPECT_EQ(FocusName(), entry.edit);
    EXPECT_EQ(host.boxes, (std::vector<ShownBox>{{BoxKind::Plain, entry.message}}));
  }
  // The label is checked on both paths because a refusal does not settle what it shows: a refused
  // "0" in MemUpdEdit gives "0.0 min.", while a refused "-1" in DelayEdit leaves the "1.5 min." of
  // the stored 90 seconds.
  if (entry.label != nullptr) {
    EXPECT_EQ(Named(entry.label).Text(), entry.labelText);
  }
}

// The message stays null, since an accepted entry must not show a box. Omitting the label
// arguments skips the label check for that case.
EntryCase Accepts(const char* edit, const char* typed, settings::Int32Field field, std::int32_t stored,
                  const char* label = nullptr, const char* labelText = nullptr) {
  return {edit, typed, field, stored, nullptr, label, labelText};
}

// The empty `stored` is what sends the test down its refusal branch; the value to compare with is
// then the one read from the record before typing.
EntryCase Refuses(const char* edit, const char* typed, settings::Int32Field field, const char* message,
                  const char* label = nullptr, const char* labelText = nullptr) {
  return {edit, typed, field, std::nullopt, message, label, labelText};
}

// The labels show seconds divided by 60 to two significant digits: 45 gives 0.75 and "0.8", 7200
// gives 120 and "1.2E2", 2147483647 gives about 35791394 and "3.6E7". One more than that last
// number no longer fits the 32-bit field and is refused as no number. CPUEdit answers 101 with the
// same message as 0, so that message covers its upper limit too. FreePhysEdit takes 512, exactly
// the default physical total, which shows that the bound is inclusive.
INSTANTIATE_TEST_SUITE_P(
    TypedTexts, EntryTest,
    ::testing::Values(
        // How a typed text is read, shown on the first entry.
        Refuses("MemUpdEdit", "", fields::MemUpdate, kNotANumber, "MemUpdMin", "0.0 min."),
        Accepts("MemUpdEdit", "30", fields::MemUpdate, 30, "MemUpdMin", "0.5 min."),
        Accepts("MemUpdEdit", "   30", fields::MemUpdate, 30, "MemUpdMin", "0.5 min."),
        Accepts("MemUpdEdit", "+30", fields::MemUpdate, 30),
        Refuses("MemUpdEdit", "30 ", fields::MemUpdate, kNotANumber),
        Refuses("MemUpdEdit", "3 0", fields::MemUpdate, kNotANumber),
        Accepts("MemUpdEdit", "$1E", fields::MemUpdate, 30),
        Accepts("MemUpdEdit", "$1e", fields::MemUpdate, 30),
        Refuses("MemUpdEdit", "-$1E", fields::MemUpdate, kNotANumber),
        Refuses("MemUpdEdit", "1e3", fields::MemUpdate, kNotANumber),
        Refuses("MemUpdEdit", "3,000", fields::MemUpdate, kNotANumber),
        Accepts("MemUpdEdit", "007", fields::MemUpdate, 7, "MemUpdMin", "0.1 min."),
        Refuses("MemUpdEdit", "0", fields::MemUpdate, kNotPositive, "MemUpdMin", "0.0 min."),
        Refuses("MemUpdEdit", "-5", fields::MemUpdate, kNotPositive, "MemUpdMin", "0.0 min."),
        Accepts("MemUpdEdit", "2147483647", fields::MemUpdate, 2147483647, "MemUpdMin", "3.6E7 min."),
        Refuses("MemUpdEdit", "2147483648", fields::MemUpdate, kNotANumber, "MemUpdMin", "0.0 min."),
        // Every entry goes to its own field and label.
        Accepts("CPUUpdEdit", "7200", fields::CPUUpdate, 7200, "CPUUpdMin", "1.2E2 min."),
        Refuses("CPUUpdEdit", "0", fields::CPUUpdate, kNotPositive, "CPUUpdMin", "0.0 min."),
        Accepts("DelayEdit", "45", fields::Delay, 45, "DelayMin", "0.8 min."),
        Refuses("DelayEdit", "-1", fields::Delay, kNotPositive, "DelayMin", "1.5 min."),
        Accepts("CPUEdit", "100", fields::CPULimit, 100), Accepts("CPUEdit", "1", fields::CPULimit, 1),
        Refuses("CPUEdit", "101", fields::CPULimit, kNotPositive),
        Refuses("CPUEdit", "0", fields::CPULimit, kNotPositive),
        Refuses("CPUEdit", "x", fields::CPULimit, kNotANumber),
        Accepts("FreePhysEdit", "512", fields::FreePhysLimit, 512 * kMiB),
        Refuses("FreePhysEdit", "abc", fields::FreePhysLimit, kNotANumber),
        Accepts("PhysSndLimitEdit", "1", fields::PhysSndLimit, kMiB),
        Refuses("PhysSndLimitEdit", "1 MB", fields::PhysSndLimit, kNotANumber),
        Accepts("VirtSndLimitEdit", "1536", fields::VirtSndLimit, 1536 * kMiB),
        Refuses("VirtSndLimitEdit", "", fields::VirtSndLimit, kNotANumber)));

// What the model keeps for a typed text it cannot hold is refused by every entry as no number.
constexpr const char* kNotHeld = toolkit::FormBinding::kTextNotHeld;
// Each of the seven edits has one case, so an entry that treated this text differently from the
// others would show up by name. No labels are given, which leaves the minutes labels unchecked
// here.
INSTANTIATE_TEST_SUITE_P(
    TextNotHeld, EntryTest,
    ::testing::Values(Refuses("MemUpdEdit", kNotHeld, fields::MemUpdate, kNotANumber),
                      Refuses("CPUUpdEdit", kNotHeld, fields::CPUUpdate, kNotANumber),
                      Refuses("FreePhysEdit", kNotHeld, fields::FreePhysLimit, kNotANumber),
                      Refuses("CPUEdit", kNotHeld, fields::CPULimit, kNotANumber),
                      Refuses("DelayEdit", kNotHeld, fields::Delay, kNotANumber),
                      Refuses("PhysSndLimitEdit", kNotHeld, fields::PhysSndLimit, kNotANumber),
                      Refuses("VirtSndLimitEdit", kNotHeld, fields::VirtSndLimit, kNotANumber)));

// The separator has to be set before Start, because the first fill already formats a label: the
// default 90 seconds appear as "1,5 min." before any key is pressed. The retyped 30 then covers
// the formatting done for typed input.
TEST_F(DialogTest, MinutesUseTheLocalesDecimalSeparator) {
  system.separator = ',';
  Start();
  EXPECT_EQ(dlg->DelayMin.Text(), "1,5 min.");
  Retype(dlg->MemUpdEdit, "30");
  dlg->UserKey(Key::Tab);
  EXPECT_EQ(dlg->MemUpdMin.Text(), "0,5 min.");
}

// Characters beyond the limit are dropped at the end, so the first ones survive: three in CPUEdit,
// enough for "100", and ten in MemUpdEdit, enough for 2147483647. The focus never leaves by a key
// here, so only the texts are checked, not the record.
TEST_F(DialogTest, TypingStopsAtTheEditsLimit) {
  Start();
  Retype(dlg->CPUEdit, "1000");
  EXPECT_EQ(dlg->CPUEdit.Text(), "100");
  Retype(dlg->MemUpdEdit, "123456789012");
  EXPECT_EQ(dlg->MemUpdEdit.Text(), "1234567890");
}

// A megabyte entry out of range is silently reset to its bound and keeps the focus; the bound is
// stored only when the user leaves the edit again.
struct MegabyteResetCase {
  // Becomes part of the generated test name, so it must be unique in the suite and made of
  // letters, digits and underscores.
  const char* name;
  std::uint32_t totalPhysBytes;
  std::uint32_t totalPageFileBytes;
  const char* edit;
  settings::Int32Field field;
  const char* typed;
  // The bound in megabytes as the edit shows it. The test also converts it to a number to work out
  // the bytes it expects in the record.
  const char* reset;
};

class MegabyteResetTest : public DialogTest, public ::testing::WithParamInterface<MegabyteResetCase> {};

// Needs two exits. The first Tab finds a value out of range, replaces the text and leaves the
// record alone; the second finds the bound itself, which is valid, stores it and lets the focus go
// on.
TEST_P(MegabyteResetTest, ShowsTheBoundSilentlyAndStoresItOnTheNextExit) {
  const MegabyteResetCase& entry = GetParam();
  // Set before Start, so the dialog never sees other totals than those of the case.
  system.memory = {entry.totalPhysBytes, entry.totalPageFileBytes};
  Start();
  OpenPageOf(*dlg, entry.edit);
  toolkit::Control& edit = Named(entry.edit);
  const std::int32_t before = Record().Get(entry.field);

  Retype(edit, entry.typed);
  dlg->UserKey(Key::Tab);
  EXPECT_EQ(edit.Text(), entry.reset);
  EXPECT_EQ(FocusName(), entry.edit);
  EXPECT_EQ(Record().Get(entry.field), before);
  EXPECT_TRUE(host.boxes.empty());

  dlg->UserKey(Key::Tab);
  EXPECT_NE(FocusName(), entry.edit);
  // With the largest reset text this is 2047 * 1048576 = 2146435072, which still fits a signed
  // 32-bit field; 2048 would be one more than it can hold.
  EXPECT_EQ(Record().Get(entry.field), std::stoi(entry.reset) * kMiB);
}

constexpr std::uint32_t k512MB = 512u * kMiB;
constexpr std::uint32_t k1536MB = 1536u * kMiB;
// The highest 32-bit value, one byte short of 4096 full megabytes. Any bound taken straight from
// it would exceed what the signed record field can store.
constexpr std::uint32_t kLargest = 4294967295u;  // 4096 MB

// The bound is the smaller of the matching total and 2047. Values that are too low are also reset
// to this upper bound, so "0" and "-5" become "512". The sound case types 1000, which lies below
// the page-file total of 1536, so comparing with the wrong total would accept it. A page file of
// 3000 MB fits its unsigned total but not the signed field, hence "2047".
INSTANTIATE_TEST_SUITE_P(
    Bounds, MegabyteResetTest,
    ::testing::Values(
        MegabyteResetCase{"above_total", k512MB, k1536MB, "FreePhysEdit", fields::FreePhysLimit, "513",
                          "512"},
        MegabyteResetCase{"zero", k512MB, k1536MB, "FreePhysEdit", fields::FreePhysLimit, "0", "512"},
        MegabyteResetCase{"negative", k512MB, k1536MB, "FreePhysEdit", fields::FreePhysLimit, "-5", "512"},
        MegabyteResetCase{"sound_limit_uses_physical_total", k512MB, k1536MB, "PhysSndLimitEdit",
                          fields::PhysSndLimit, "1000", "512"},
        MegabyteResetCase{"virtual_limit_uses_page_file_total", k512MB, k1536MB, "VirtSndLimitEdit",
                          fields::VirtSndLimit, "1537", "1536"},
        MegabyteResetCase{"big_machine_physical", kLargest, kLargest, "FreePhysEdit", fields::FreePhysLimit,
                          "2048", "2047"},
        MegabyteResetCase{"big_machine_sound", kLargest, kLargest, "PhysSndLimitEdit", fields::PhysSndLimit,
                          "4096", "2047"},
        MegabyteResetCase{"big_page_file", k512MB, 3000u * kMiB, "VirtSndLimitEdit", fields::VirtSndLimit,
                          "3000", "2047"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// The counterpart of the big-machine resets: 2047 itself must pass on the first Tab, which the
// focus on the next edit, CPUEdit, confirms.
TEST_F(DialogTest, LargestStorableMegabytesAreAcceptedOnABigMachine) {
  system.memory = {kLargest, kLargest};
  Start();
  Retype(dlg->FreePhysEdit, "2047");
  dlg->UserKey(Key::Tab);
  EXPECT_EQ(Record().Get(fields::FreePhysLimit), 2146435072);
  EXPECT_EQ(FocusName(), "CPUEdit");
}

// A refused entry takes the focus back, so the press that caused the exit never happens.
struct DroppedPressCase {
  const char* name;
  const char* edit;
  const char* typed;
  const char* message;  // nullptr: the silent megabyte reset
  // Receives the dialog when the test runs, because none exists yet when the table of cases is
  // built.
  std::function<void(setup1::TPagesDlg&)> press;
};

class DroppedPressTest : public DialogTest, public ::testing::WithParamInterface<DroppedPressCase> {};

// The snapshots are taken after typing and before the press, so they show the press alone. Record
// bytes and check marks are copied by value; a reference would follow the change it is meant to
// detect. The page is compared by address.
TEST_P(DroppedPressTest, ChangesNothingButTheRefusal) {
  const DroppedPressCase& drop = GetParam();
  Start();
  OpenPageOf(*dlg, drop.edit);
  Retype(Named(drop.edit), drop.typed);
  const settings::SettingsRecord::Image record = Record().Bytes();
  std::vector<bool> checked;
  for (const auto& control : dlg->Controls()) checked.push_back(control->Checked());
  const toolkit::Control& page = dlg->ActivePage(dlg->PageControl);

  drop.press(*dlg);

  EXPECT_EQ(FocusName(), drop.edit);
  if (drop.message != nullptr) {
    EXPECT_EQ(host.boxes, (std::vector<ShownBox>{{BoxKind::Plain, drop.message}}));
  } else {
    EXPECT_TRUE(host.boxes.empty());
  }
  EXPECT_EQ(Record().Bytes(), record);
  std::vector<bool> checkedAfter;
  for (const auto& control : dlg->Controls()) checkedAfter.push_back(control->Checked());
  EXPECT_EQ(checkedAfter, checked);
  EXPECT_EQ(&dlg->ActivePage(dlg->PageControl), &page);
  // These three cover the effects a press could have outside the dialog's own state: opening a
  // file picker, ending the event loop and writing a file.
  EXPECT_TRUE(host.openRequests.empty());
  EXPECT_EQ(host.endEventLoopCalls, 0);
  EXPECT_EQ(files.writes, 0);
}

// The lambda keeps only the pointer to the target name, so callers must pass a string that
// outlives the test, as the literals below do.
DroppedPressCase PressOn(const char* name, const char* edit, const char* typed, const char* message,
                         const char* target) {
  return {name, edit, typed, message, [target](setup1::TPagesDlg& d) { d.UserClick(d.Find(target)); }};
}

// Presses of switches, radio buttons and pickers start from an edit on the same page, since the
// target must be there to be clicked. The cases without a message use a megabyte value out of
// range: although the reset leaves a valid text behind, the press is still dropped and has to be
// repeated.
INSTANTIATE_TEST_SUITE_P(
    Targets, DroppedPressTest,
    ::testing::Values(PressOn("save", "MemUpdEdit", "abc", kNotANumber, "SaveBtn"),
                      PressOn("dont_save", "MemUpdEdit", "abc", kNotANumber, "BitBtn1"),
                      PressOn("save_after_reset", "FreePhysEdit", "9999", nullptr, "SaveBtn"),
                      PressOn("optimisation_switch", "CPUUpdEdit", "0", kNotPositive, "MemFreeCheckBox"),
                      PressOn("log_switch", "DelayEdit", "-1", kNotPositive, "LogCheckBox"),
                      PressOn("log_picker", "CPUEdit", "101", kNotPositive, "LogFileSetBtn"),
                      PressOn("sounds_switch", "PhysSndLimitEdit", "abc", kNotANumber, "SoundsCheckBox"),
                      PressOn("radio_button", "PhysSndLimitEdit", "x", kNotANumber, "UseWAV"),
                      PressOn("radio_button_after_reset", "VirtSndLimitEdit", "0", nullptr, "UseWAV"),
                      PressOn("wav_picker", "VirtSndLimitEdit", "?", kNotANumber, "SetWAVFileBtn"),
                      DroppedPressCase{"tab_click", "MemUpdEdit", "x", kNotANumber,
                                       [](setup1::TPagesDlg& d) { d.UserPressTab(d.TabSheet2); }},
                      DroppedPressCase{"tab_click_after_reset", "VirtSndLimitEdit", "99999", nullptr,
                                       [](setup1::TPagesDlg& d) { d.UserPressTab(d.TabSheet3); }},
                      DroppedPressCase{"ctrl_tab", "DelayEdit", "x", kNotANumber,
                                       [](setup1::TPagesDlg& d) { d.UserKey(Key::CtrlTab); }},
                      DroppedPressCase{"ctrl_shift_tab", "PhysSndLimitEdit", "", kNotANumber,
                                       [](setup1::TPagesDlg& d) { d.UserKey(Key::CtrlShiftTab); }},
                      DroppedPressCase{"enter_chain", "CPUUpdEdit", "1.5", kNotANumber,
                                       [](setup1::TPagesDlg& d) { d.UserKey(Key::Enter); }}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace setup1_test
