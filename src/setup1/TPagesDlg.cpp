/*
 * Runs the settings dialog: it loads the record, shows it page by page, takes in the user's
 * changes and saves them on request. The constructor wires the events and then loads; a failed
 * load asks the host to end the process and skips the rest of the start-up. Entering a page's
 * group box copies the record into its controls, while leaving an edit, clicking a switch or
 * picking a file or colour writes the accepted value back at once. The record held by storage_ is
 * thus the state the pages share, and saving only has to write it out.
 */
#include "setup1/TPagesDlg.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "fieldrules/FieldRules.h"
#include "fieldrules/SettingDescriptions.h"
#include "rules/NumberRules.h"

namespace setup1 {
namespace {

namespace entries = fieldrules::entries;
namespace fields = settings::fields;
using fieldrules::EntryCheck;
using platform::BoxKind;
using rules::BytesToMB;
using rules::DecimalText;
using rules::MBToBytes;
using rules::MinutesText;
using toolkit::Control;
using toolkit::OpenOption;

// Where the two failure messages send the user for a complete package.
constexpr char kDownloadAddress[] = "http://www.zok-monitor.example/download";

// The storage shows its own messages for other failures but leaves a failed close to its caller,
// so this text lives here.
constexpr char kCloseFailedText[] = "Setup couldn't close the zok.zok file !";
constexpr char kLogPickerTitle[] = "ZOK log file selection";
// Labels and patterns alternate between the bars: three pairs here, two in the WAV filter below.
constexpr char kLogPickerFilter[] = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Log Files (*.wr)|*.wr";
constexpr char kWavPickerTitle[] = "ZOK wav file selection";
constexpr char kWavPickerFilter[] = "WAV Files (*.wav)|*.wav|All Files (*.*)|*.*";

// The start-up and save failures end with the same advice.
std::string FailureText(const std::string& what) {
  return what +
         "\r\rPlease check if the zok.zok file is accessible and that you're using the right Setup "
         "version.\r\rYou can download a complete ZOK package from " +
         kDownloadAddress;
}

}  // namespace

// The base class has created every control before this body runs, so the events can be wired at
// once. After a failed load the constructor still returns normally; the caller has to ask the host
// for an exit code before it shows the dialog.
TPagesDlg::TPagesDlg(toolkit::Host& host, settings::SettingsStorage& storage, platform::SystemInfo& system,
                     platform::DocumentOpener& documents)
    : PagesDlgForm(host), storage_(storage), system_(system), documents_(documents) {
  WireEvents();
  FormCreate();
}

void TPagesDlg::WireEvents() {
  // The returned closure copies the dialog's address and the member pointer, so it outlives this
  // local helper. It also means the dialog must stay at its address for as long as events can
  // arrive.
  const auto on = [this](void (TPagesDlg::*handler)()) { return [this, handler] { (this->*handler)(); }; };
  const auto onKey = [this](void (TPagesDlg::*handler)(char&)) {
    return [this, handler](char& key) { (this->*handler)(key); };
  };

  onActivate = on(&TPagesDlg::FormActivate);
  onClose = [this](toolkit::CloseAction& action) { FormClose(action); };
  PageControl.events.change = on(&TPagesDlg::PageControlChange);

  // The Sensors page is filled when the focus enters the page or its group box.
  TabSheet1.events.enter = on(&TPagesDlg::SensorsBoxEnter);
  SensorsBox.events.enter = on(&TPagesDlg::SensorsBoxEnter);
  MemUpdEdit.events.exit = on(&TPagesDlg::MemUpdEditExit);
  MemUpdEdit.events.keyPress = onKey(&TPagesDlg::MemUpdEditKeyPress);
  CPUUpdEdit.events.exit = on(&TPagesDlg::CPUUpdEditExit);
  CPUUpdEdit.events.keyPress = onKey(&TPagesDlg::CPUUpdEditKeyPress);
  MemFreeCheckBox.events.click = on(&TPagesDlg::MemFreeCheckBoxClick);
  FreePhysEdit.events.exit = on(&TPagesDlg::FreePhysEditExit);
  FreePhysEdit.events.keyPress = onKey(&TPagesDlg::FreePhysEditKeyPress);
  CPUEdit.events.exit = on(&TPagesDlg::CPUEditExit);
  CPUEdit.events.keyPress = onKey(&TPagesDlg::CPUEditKeyPress);
  DelayEdit.events.exit = on(&TPagesDlg::DelayEditExit);
  DelayEdit.events.keyPress = onKey(&TPagesDlg::DelayEditKeyPress);
  LogCheckBox.events.click = on(&TPagesDlg::LogCheckBoxClick);
  LogFileSetBtn.events.click = on(&TPagesDlg::LogFileSetBtnClick);

  SoundsBox.events.enter = on(&TPagesDlg::SoundsBoxEnter);
  SoundsCheckBox.events.click = on(&TPagesDlg::SoundsCheckBoxClick);
  UseWinSound.events.click = on(&TPagesDlg::UseWinSoundClick);
  UseWAV.events.click = on(&TPagesDlg::UseWAVClick);
  PhysSndLimitEdit.events.exit = on(&TPagesDlg::PhysSndLimitEditExit);
  PhysSndLimitEdit.events.keyPress = onKey(&TPagesDlg::PhysSndLimitEditKeyPress);
  VirtSndLimitEdit.events.exit = on(&TPagesDlg::VirtSndLimitEditExit);
  VirtSndLimitEdit.events.keyPress = onKey(&TPagesDlg::VirtSndLimitEditKeyPress);
  SetWAVFileBtn.events.click = on(&TPagesDlg::SetWAVFileBtnClick);

  // Each colour panel shares its row's handler with the "Change" button beside it.
  ColorsBox.events.enter = on(&TPagesDlg::ColorsBoxEnter);
  BackColorPanel.events.click = on(&TPagesDlg::BackColorChangeClick);
  BackColorChange.events.click = on(&TPagesDlg::BackColorChangeClick);
  TextColorPanel.events.click = on(&TPagesDlg::TextColorChangeClick);
  TextColorChange.events.click = on(&TPagesDlg::TextColorChangeClick);
  LowColorPanel.events.click = on(&TPagesDlg::LowColorChangeClick);
  LowColorChange.events.click = on(&TPagesDlg::LowColorChangeClick);
  MedColorPanel.events.click = on(&TPagesDlg::MedColorChangeClick);
  MedColorChange.events.click = on(&TPagesDlg::MedColorChangeClick);
  HighColorPanel.events.click = on(&TPagesDlg::HighColorChangeClick);
  HighColorChange.events.click = on(&TPagesDlg::HighColorChangeClick);

  VisitWebBtn.events.click = on(&TPagesDlg::VisitWebBtnClick);
  SaveBtn.events.click = on(&TPagesDlg::SaveBtnClick);
  BitBtn1.events.click = on(&TPagesDlg::BitBtn1Click);
}

// --- start-up and the ways out ---

void TPagesDlg::ShowError(const std::string& text) {
  GetHost().ShowMessage(BoxKind::Error, text);
}

// True only for Done. A failed close therefore shows two boxes in a row, this one and then the
// caller's general advice, while Failed adds nothing here because the storage has already reported
// it.
bool TPagesDlg::ReportCloseFailure(settings::StorageResult result) {
  if (result == settings::StorageResult::CloseFailed) ShowError(kCloseFailedText);
  return result == settings::StorageResult::Done;
}

void TPagesDlg::FormCreate() {
  if (!ReportCloseFailure(storage_.LoadSettings())) {
    ShowError(FailureText("The ZOK Setup was not able to initialize."));
    GetHost().EndProcess(0);
    // The memory totals are not read on this path, so the megabyte entries have no bounds to work
    // with; the dialog must not be used after it.
    return;
  }
  const fieldrules::MachineMegabytes totals = fieldrules::MachineMegabytes::Of(system_.GlobalMemoryStatus());
  // Taken once at start-up: LeaveMegabyteEntry checks against these figures for the whole run,
  // even if the system's totals change meanwhile.
  TotalPhysMB = totals.physical;
  TotalPageFileMB = totals.pageFile;
}

void TPagesDlg::FormActivate() {
  GetHost().SetHintHidePause(6000);
  // The page is brought to the front before its group box gets the focus; entering that box is
  // what fills the Sensors page.
  SetActivePage(TabSheet1);
  SetFocus(SensorsBox);
}

// Only the two buttons end the program.
void TPagesDlg::FormClose(toolkit::CloseAction& action) {
  action = toolkit::CloseAction::None;
}

// The event loop ends whether or not the save succeeded, so after a failure the user gets the
// messages but no second try in this run.
void TPagesDlg::SaveBtnClick() {
  if (!ReportCloseFailure(storage_.SaveSettings()))
    ShowError(FailureText("The ZOK Setup was not able to save your changes to the zok.zok file."));
  GetHost().EndEventLoop();
}

// Leaves without saving: changes made so far exist only in the in-memory record and are lost with
// it.
void TPagesDlg::BitBtn1Click() {
  GetHost().EndEventLoop();
}

// Pages are told apart by address. Moving the focus to the group box does more than place the
// cursor: its enter event loads the page's controls from the record.
void TPagesDlg::PageControlChange() {
  const Control& page = ActivePage(PageControl);
  if (&page == &TabSheet1) {
    SetFocus(SensorsBox);
  } else if (&page == &TabSheet2) {
    SetFocus(SoundsBox);
  } else if (&page == &TabSheet3) {
    SetFocus(ColorsBox);
  }
  // The About page takes no focus: it stays where the toolkit put it.
}

// --- the Enter-key chain ---

void TPagesDlg::FollowEnterChain(char key, Control& next) {
  // Moving the focus also leaves the current edit, so Enter has its entry checked by the exit
  // handler just as a mouse click elsewhere would. Other keys pass through untouched, and the key
  // itself is not changed.
  if (key == '\r') SetFocus(next);
}

void TPagesDlg::MemUpdEditKeyPress(char& key) {
  FollowEnterChain(key, CPUUpdEdit);
}
// The chain pauses at the check box, which has no key handler of its own. It resumes in
// FreePhysEdit, which is enabled only while that box is checked.
void TPagesDlg::CPUUpdEditKeyPress(char& key) {
  FollowEnterChain(key, MemFreeCheckBox);
}
void TPagesDlg::FreePhysEditKeyPress(char& key) {
  FollowEnterChain(key, CPUEdit);
}
void TPagesDlg::CPUEditKeyPress(char& key) {
  FollowEnterChain(key, DelayEdit);
}
void TPagesDlg::DelayEditKeyPress(char& key) {
  FollowEnterChain(key, LogCheckBox);
}
void TPagesDlg::PhysSndLimitEditKeyPress(char& key) {
  FollowEnterChain(key, VirtSndLimitEdit);
}
// The last edit of the Sounds page hands the focus to the page tabs.
void TPagesDlg::VirtSndLimitEditKeyPress(char& key) {
  FollowEnterChain(key, PageControl);
}

// --- numeric entries ---

void TPagesDlg::RefuseEntry(Control& edit, const std::string& message) {
  // The typed text stays in the edit for correction, and the record keeps the last accepted value
  // because the callers return without storing.
  GetHost().ShowMessage(BoxKind::Plain, message);
  SetFocus(edit);
}

// Seconds and percent: stored as typed when from 1 to the maximum, refused with a message otherwise.
void TPagesDlg::LeaveCountEntry(Control& edit, const fieldrules::CountEntry& entry, Control* minutesLabel) {
  const EntryCheck check = fieldrules::CheckCountEntry(edit.Text(), entry);
  switch (check.verdict) {
    case EntryCheck::Verdict::NotANumber:
      RefuseEntry(edit, fieldrules::kNotANumberText);
      return;
    case EntryCheck::Verdict::OutOfRange:
      RefuseEntry(edit, fieldrules::kNotPositiveText);
      return;
    case EntryCheck::Verdict::Accepted:
      break;
  }
  Record().Set(entry.field, check.value);
  // The label follows the stored value only after acceptance, so after a refusal it still shows
  // the minutes of the earlier number.
  if (minutesLabel != nullptr) SetText(*minutesLabel, MinutesText(check.value, system_.DecimalSeparator()));
}

// Megabytes: a number out of range silently puts the bound into the edit and keeps the focus there;
// the bound is stored only when the user leaves the edit again.
void TPagesDlg::LeaveMegabyteEntry(Control& edit, const fieldrules::MegabyteEntry& entry) {
  // The entry names which of the two machine totals limits it, physical memory or page file; both
  // are in megabytes, like the text in the edit.
  const std::uint32_t totalMB = fieldrules::MachineMegabytes{TotalPhysMB, TotalPageFileMB}.Total(entry.total);
  const EntryCheck check = fieldrules::CheckMegabyteEntry(edit.Text(), totalMB);
  switch (check.verdict) {
    case EntryCheck::Verdict::NotANumber:
      RefuseEntry(edit, fieldrules::kNotANumberText);
      return;
    case EntryCheck::Verdict::OutOfRange:
      // Here check.value is the bound that replaces the typed number, not the number itself.
      // Nothing is stored yet; the next exit checks the new text again.
      SetText(edit, DecimalText(check.value));
      SetFocus(edit);
      return;
    case EntryCheck::Verdict::Accepted:
      break;
  }
  // The record holds bytes while the edit shows megabytes. The enter handlers turn the value back
  // with BytesToMB, so both conversions have to stay in step.
  Record().Set(entry.field, MBToBytes(check.value));
}

void TPagesDlg::MemUpdEditExit() {
  LeaveCountEntry(MemUpdEdit, entries::MemUpdate, &MemUpdMin);
}
void TPagesDlg::CPUUpdEditExit() {
  LeaveCountEntry(CPUUpdEdit, entries::CPUUpdate, &CPUUpdMin);
}
void TPagesDlg::DelayEditExit() {
  LeaveCountEntry(DelayEdit, entries::Delay, &DelayMin);
}
void TPagesDlg::CPUEditExit() {
  // A percentage has no minutes label beside it, hence the null pointer.
  LeaveCountEntry(CPUEdit, entries::CPULimit, nullptr);
}
void TPagesDlg::FreePhysEditExit() {
  LeaveMegabyteEntry(FreePhysEdit, entries::FreePhysLimit);
}
void TPagesDlg::PhysSndLimitEditExit() {
  LeaveMegabyteEntry(PhysSndLimitEdit, entries::PhysSndLimit);
}
void TPagesDlg::VirtSndLimitEditExit() {
  LeaveMegabyteEntry(VirtSndLimitEdit, entries::VirtSndLimit);
}

// --- switches and pickers shared by the pages ---

void TPagesDlg::EnableAll(std::initializer_list<Control*> controls, bool enabled) {
  for (Control* control : controls) SetEnabled(*control, enabled);
}

// Checking first makes the switch's click handler run even when the box already shows "off", so
// the controls it governs always end in line with the flag.
void TPagesDlg::RunSwitchTo(Control& checkBox, bool on) {
  // The handler also writes the flag, so a box that goes on and then off puts 1 and then 0 into
  // the record. Callers must read the flag before this call, as they do by passing it as the
  // argument.
  SetChecked(checkBox, true);
  if (!on) SetChecked(checkBox, false);
}

std::optional<std::string> TPagesDlg::PickFile(const std::string& title, std::set<OpenOption> options,
                                               const std::string& filter) {
  // Both pickers share one OpenDialog object, so title, options and filter are set anew for each
  // run, while the file name carries over from the last one.
  OpenDialog.title = title;
  OpenDialog.options = std::move(options);
  OpenDialog.filter = filter;
  // Copied after the new title, options and filter are in place, so restoring it undoes only what
  // the run itself changed, above all the file name.
  const toolkit::OpenDialog before = OpenDialog;
  switch (GetHost().RunOpenDialog(OpenDialog)) {
    case toolkit::OpenResult::Accepted:
      break;
    case toolkit::OpenResult::Cancelled:
      return std::nullopt;
    case toolkit::OpenResult::PathNotRepresentable:
      // Another name would be stored than the one chosen: refused, and the dialog kept as it was.
      GetHost().ShowMessage(BoxKind::Plain, fieldrules::kPathNotRepresentableText);
      return std::nullopt;
  }
  // A text field has room for 254 bytes and the NUL. SettingsRecord::Set refuses a longer text by
  // returning false, which the callers of PickFile do not look at, so the length has to be settled
  // here, before the label and the record could differ.
  if (!fieldrules::FitsTextField(OpenDialog.fileName)) {
    // A path the record cannot hold is refused like a cancel: the dialog keeps offering the last
    // path that was taken.
    OpenDialog = before;
    GetHost().ShowMessage(BoxKind::Plain, fieldrules::kPathTooLongText);
    return std::nullopt;
  }
  return OpenDialog.fileName;
}

// --- Sensors page ---

void TPagesDlg::SensorsBoxEnter() {
  // Both the page and its group box lead here, so this may run repeatedly. That does no harm to
  // accepted changes, since everything shown is read from the record they were written to.
  SetFocus(MemUpdEdit);
  RunSwitchTo(MemFreeCheckBox, Record().Get(fields::MemFree) != 0);
  SetText(LogFileName, Record().Get(fields::LogFile));
  // Unlike the other switches this one is not forced through "on" first. With the flag off, the
  // path and its button are disabled directly and neither the box nor the record is touched.
  if (Record().Get(fields::LogEnabled) != 0) {
    SetChecked(LogCheckBox, true);
  } else {
    EnableAll({&LogFileName, &LogFileSetBtn}, false);
  }
  const char separator = system_.DecimalSeparator();
  SetText(MemUpdEdit, DecimalText(Record().Get(fields::MemUpdate)));
  SetText(MemUpdMin, MinutesText(Record().Get(fields::MemUpdate), separator));
  SetText(CPUUpdEdit, DecimalText(Record().Get(fields::CPUUpdate)));
  SetText(CPUUpdMin, MinutesText(Record().Get(fields::CPUUpdate), separator));
  // Stored in bytes, shown in megabytes; the neighbouring seconds and percent values are shown as
  // stored.
  SetText(FreePhysEdit, DecimalText(BytesToMB(Record().Get(fields::FreePhysLimit))));
  SetText(CPUEdit, DecimalText(Record().Get(fields::CPULimit)));
  SetText(DelayEdit, DecimalText(Record().Get(fields::Delay)));
  SetText(DelayMin, MinutesText(Record().Get(fields::Delay), separator));
}

// Only the flag changes. The limits and the delay keep their values in the record while their
// edits are disabled, so they are still there when the box is checked again.
void TPagesDlg::MemFreeCheckBoxClick() {
  const bool on = MemFreeCheckBox.Checked();
  EnableAll(
      {&FreePhysEdit, &CPUEdit, &DelayEdit, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10, &DelayMin},
      on);
  Record().Set(fields::MemFree, on ? 1 : 0);
}

void TPagesDlg::LogCheckBoxClick() {
  const bool on = LogCheckBox.Checked();
  // Switching the log off leaves the stored path alone; only access to it is blocked.
  EnableAll({&LogFileName, &LogFileSetBtn}, on);
  Record().Set(fields::LogEnabled, on ? 1 : 0);
}

void TPagesDlg::LogFileSetBtnClick() {
  // The log may be a file that does not exist yet, as long as its directory does, so the dialog
  // offers to create it. The WAV picker asks for an existing file instead.
  const std::optional<std::string> path = PickFile(kLogPickerTitle,
                                                   {OpenOption::HideReadOnly, OpenOption::PathMustExist,
                                                    OpenOption::CreatePrompt, OpenOption::NoNetworkButton},
                                                   kLogPickerFilter);
  if (!path) return;
  SetText(LogFileName, *path);
  Record().Set(fields::LogFile, *path);
}

// --- Sounds page ---

void TPagesDlg::SoundsBoxEnter() {
  // This also fills the WAV file name, which SoundsCheckBoxClick does only in its "on" branch.
  // Because RunSwitchTo checks the box first, the name appears even when the sound ends up off.
  RunSwitchTo(SoundsCheckBox, Record().Get(fields::SoundMode) != 0);
  SetText(PhysSndLimitEdit, DecimalText(BytesToMB(Record().Get(fields::PhysSndLimit))));
  SetText(VirtSndLimitEdit, DecimalText(BytesToMB(Record().Get(fields::VirtSndLimit))));
}

void TPagesDlg::SoundsCheckBoxClick() {
  if (!SoundsCheckBox.Checked()) {
    EnableAll({&UseWinSound, &UseWAV, &WAVFileName, &SetWAVFileBtn, &Label16, &Label17, &Label18, &Label19,
               &PhysSndLimitEdit, &VirtSndLimitEdit},
              false);
    // One field holds both whether there is a sound and which one, so switching off overwrites the
    // choice between the default sound and the WAV file.
    Record().Set(fields::SoundMode, fieldrules::kSoundOff);
    return;
  }
  EnableAll({&UseWinSound, &UseWAV}, true);
  // Worked out before a radio button is checked, because the buttons' click handlers write
  // SoundMode themselves. Storing the mode again afterwards makes this value the final one
  // whichever handler ran.
  const std::int32_t mode = fieldrules::SoundModeSwitchedOn(Record().Get(fields::SoundMode));
  SetChecked(mode == fieldrules::kSoundDefault ? UseWinSound : UseWAV, true);
  Record().Set(fields::SoundMode, mode);
  SetText(WAVFileName, Record().Get(fields::WAVFile));
  EnableAll({&WAVFileName, &SetWAVFileBtn, &Label16, &Label17, &Label18, &Label19, &PhysSndLimitEdit,
             &VirtSndLimitEdit},
            true);
}

void TPagesDlg::UseWinSoundClick() {
  Record().Set(fields::SoundMode, fieldrules::kSoundDefault);
}
// The stored path is not checked or changed here; only the mode says that it is to be used.
void TPagesDlg::UseWAVClick() {
  Record().Set(fields::SoundMode, fieldrules::kSoundWav);
}

void TPagesDlg::SetWAVFileBtnClick() {
  const std::optional<std::string> path = PickFile(
      kWavPickerTitle, {OpenOption::HideReadOnly, OpenOption::FileMustExist, OpenOption::NoNetworkButton},
      kWavPickerFilter);
  // Without an accepted path nothing changes, neither the name shown nor the sound mode.
  if (!path) return;
  SetText(WAVFileName, *path);
  Record().Set(fields::WAVFile, *path);
  // Choosing a file also selects the WAV sound. The mode is stored directly, so the record is
  // right even if UseWAV was already checked and its click handler does not run.
  Record().Set(fields::SoundMode, fieldrules::kSoundWav);
  SetChecked(UseWAV, true);
}

// --- Colors page ---

void TPagesDlg::ColorsBoxEnter() {
  // Each row ties a panel to its record field, so the panels are painted from the record here and
  // ChangeColor updates the same pairs.
  for (const ColorRow& row : colorRows_) SetColor(row.panel, Record().Get(row.field));
  SetFocus(BackColorChange);
}

// Rows are matched by the panel's address. The panel must belong to colorRows_: there is no result
// for a miss, and dereferencing the end would be undefined, so a new colour needs its row before
// its handler.
const TPagesDlg::ColorRow& TPagesDlg::RowOf(const Control& panel) const {
  return *std::find_if(std::begin(colorRows_), std::end(colorRows_),
                       [&panel](const ColorRow& row) { return &row.panel == &panel; });
}

// The dialog preselects the colour last confirmed in any row, not the row's own colour.
void TPagesDlg::ChangeColor(const Control& panel) {
  const ColorRow& row = RowOf(panel);
  // A cancelled dialog leaves the panel and the record alone. On acceptance both get the same
  // value, so the panel keeps showing what a save would write.
  if (!GetHost().RunColorDialog(ColorDialog1)) return;
  SetColor(row.panel, ColorDialog1.color);
  Record().Set(row.field, ColorDialog1.color);
}

// The panel serves as the key to its row even when the button beside it was clicked; the four
// handlers below work alike.
void TPagesDlg::BackColorChangeClick() {
  ChangeColor(BackColorPanel);
}
void TPagesDlg::TextColorChangeClick() {
  ChangeColor(TextColorPanel);
}
void TPagesDlg::LowColorChangeClick() {
  ChangeColor(LowColorPanel);
}
void TPagesDlg::MedColorChangeClick() {
  ChangeColor(MedColorPanel);
}
void TPagesDlg::HighColorChangeClick() {
  ChangeColor(HighColorPanel);
}

// --- About page ---

// The home page is the shortcut zok.url in the current directory, opened with the program the
// system associates with it. The result is ignored on purpose: a missing shortcut shows nothing.
void TPagesDlg::VisitWebBtnClick() {
  documents_.OpenDocument("zok.url");
}

}  // namespace setup1
