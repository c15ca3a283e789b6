// A long seeded walk of random user input, checking after every step that the dialog's state is one the
// handlers could have meant: focus where the user can see it, switches agreeing with their flags, and
// nothing invalid stored.

#include <algorithm>
#include <array>
#include <deque>
#include <random>
#include <sstream>
#include <string>

#include "DialogHarness.h"

namespace setup1_test {
namespace {

namespace fields = settings::fields;
using toolkit::Key;

// Upper bound for both limits that are measured against physical memory.
constexpr std::uint32_t kTotalPhysMB = 512;
constexpr std::uint32_t kTotalPageFileMB = 3000;  // above what the record can hold: bounded to 2047

// Control characters spelled out, for the trail of steps shown on a failure.
std::string Visible(const std::string& typed) {
  std::string shown;
  // Three typed backspaces appear as <BS><BS><BS>. Written raw they would erase parts of the trail
  // on a terminal.
  for (char c : typed) shown += c == '\b' ? "<BS>" : c == '\r' ? "<CR>" : std::string(1, c);
  return shown;
}

// SetUp opens the dialog once for the whole walk, and ExpectConsistent is then called after every
// step. The fixture remembers which pages have been opened and what the record held at the start,
// because both decide what may be demanded later.
class RandomWalkTest : public DialogTest {
 protected:
  // Starts from awkward values on purpose: a flag of 7 that has to be rewritten as 1, a log switch
  // that is off, and a sound mode of -1 that has to become a known mode once the Sounds page is
  // opened.
  void SetUp() override {
    system.memory = {kTotalPhysMB * kMiB, kTotalPageFileMB * kMiB};
    settings::SettingsRecord record = DefaultRecord();
    record.Set(fields::MemFree, 7);
    record.Set(fields::LogEnabled, 0);
    record.Set(fields::SoundMode, -1);
    Start(record);
    // Copied after Start, so the later comparison is with the record as the dialog took it over.
    original_ = Record().Bytes();
    startLimits_ = {Record().Get(fields::FreePhysLimit), Record().Get(fields::PhysSndLimit),
                    Record().Get(fields::VirtSndLimit)};
  }

  void ExpectConsistent() {
    // The Sounds and colour controls keep their design state until their page is first opened, so
    // comparing them earlier would fail. The flags only ever turn on, because the controls must go
    // on agreeing with the record after the page is left.
    soundsFilled_ = soundsFilled_ || &dlg->ActivePage(dlg->PageControl) == &dlg->TabSheet2;
    colorsFilled_ = colorsFilled_ || &dlg->ActivePage(dlg->PageControl) == &dlg->TabSheet3;

    const toolkit::Control* focused = dlg->Focused();
    // A fatal assertion, as the next line dereferences the pointer. It ends only this function;
    // the walk itself stops at its HasFailure check.
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused == &dlg->PageControl || dlg->CanFocus(*focused)) << "focus on " << focused->Name();

    ExpectSwitch(dlg->MemFreeCheckBox, fields::MemFree,
                 {&dlg->FreePhysEdit, &dlg->CPUEdit, &dlg->DelayEdit, &dlg->Label5, &dlg->Label6,
                  &dlg->Label7, &dlg->Label8, &dlg->Label9, &dlg->Label10, &dlg->DelayMin});
    ExpectSwitch(dlg->LogCheckBox, fields::LogEnabled, {&dlg->LogFileName, &dlg->LogFileSetBtn});
    if (soundsFilled_) {
      const std::int32_t mode = Record().Get(fields::SoundMode);
      EXPECT_EQ(dlg->SoundsCheckBox.Checked(), mode != 0);
      EXPECT_EQ(EnabledStates({&dlg->UseWinSound, &dlg->UseWAV, &dlg->WAVFileName, &dlg->SetWAVFileBtn,
                               &dlg->Label16, &dlg->Label17, &dlg->Label18, &dlg->Label19,
                               &dlg->PhysSndLimitEdit, &dlg->VirtSndLimitEdit}),
                std::vector<bool>(10, mode != 0));
      // The starting -1 must be gone by now, since the first visit turns any unknown mode into 2.
      EXPECT_TRUE(mode >= 0 && mode <= 2) << mode;
      // With mode 0 either source may stay checked, depending on how the page was switched off, so
      // the radio buttons are compared only while sounds are on.
      if (mode != 0) {
        EXPECT_EQ(dlg->UseWinSound.Checked(), mode == 1);
        EXPECT_EQ(dlg->UseWAV.Checked(), mode == 2);
      }
    }
    if (colorsFilled_) {
      EXPECT_EQ(dlg->BackColorPanel.Color(), Record().Get(fields::BackColor));
      EXPECT_EQ(dlg->TextColorPanel.Color(), Record().Get(fields::TextColor));
      EXPECT_EQ(dlg->LowColorPanel.Color(), Record().Get(fields::LowColor));
      EXPECT_EQ(dlg->MedColorPanel.Color(), Record().Get(fields::MedColor));
      EXPECT_EQ(dlg->HighColorPanel.Color(), Record().Get(fields::HighColor));
    }
    ExpectNothingInvalidStored();
  }

  // The flag must be exactly 0 or 1, not merely zero or non-zero, so a value the dialog failed to
  // rewrite is caught. Every control of the group must then have the same enabled state as the
  // check mark.
  void ExpectSwitch(const toolkit::Control& box, settings::Int32Field flag,
                    std::initializer_list<const toolkit::Control*> group) {
    const std::int32_t value = Record().Get(flag);
    EXPECT_TRUE(value == 0 || value == 1) << box.Name() << " flag " << value;
    EXPECT_EQ(box.Checked(), value != 0) << box.Name();
    EXPECT_EQ(EnabledStates(group), std::vector<bool>(group.size(), box.Checked())) << box.Name();
  }

  void ExpectNothingInvalidStored() {
    const auto& bytes = Record().Bytes();
    // These three byte ranges must never change during the walk. The end offsets are exclusive:
    // the last range covers bytes 558 to 569, directly behind the log path.
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 4, original_.begin()));             // Version
    EXPECT_TRUE(std::equal(bytes.begin() + 28, bytes.begin() + 32, original_.begin() + 28));  // unused
    EXPECT_TRUE(std::equal(bytes.begin() + 558, bytes.begin() + 570, original_.begin() + 558));
    for (settings::Int32Field count : {fields::MemUpdate, fields::CPUUpdate, fields::Delay}) {
      EXPECT_GE(Record().Get(count), 1);
    }
    const std::int32_t cpu = Record().Get(fields::CPULimit);
    EXPECT_TRUE(cpu >= 1 && cpu <= 100) << cpu;
    ExpectLimit(fields::FreePhysLimit, startLimits_[0], kTotalPhysMB);
    ExpectLimit(fields::PhysSndLimit, startLimits_[1], kTotalPhysMB);
    // The bound is 2047 and not kTotalPageFileMB, because 3000 MB would overflow the signed field.
    ExpectLimit(fields::VirtSndLimit, startLimits_[2], 2047);
  }

  // A limit nobody has changed may keep its starting bytes, whatever they are. Once changed it
  // must be a whole number of megabytes from 1 up to the bound, since entries are typed in
  // megabytes.
  void ExpectLimit(settings::Int32Field field, std::int32_t atStart, std::uint32_t boundMB) {
    const std::int32_t bytes = Record().Get(field);
    if (bytes == atStart) return;
    EXPECT_EQ(bytes % kMiB, 0);
    EXPECT_TRUE(bytes >= kMiB && bytes / kMiB <= static_cast<std::int32_t>(boundMB)) << bytes;
  }

  bool soundsFilled_ = false;
  bool colorsFilled_ = false;
  settings::SettingsRecord::Image original_{};
  // In the order FreePhysLimit, PhysSndLimit, VirtSndLimit, which the indexes in
  // ExpectNothingInvalidStored rely on.
  std::array<std::int32_t, 3> startLimits_{};
};

TEST_F(RandomWalkTest, ThousandsOfRandomInputsKeepTheDialogConsistent) {
  ExpectConsistent();
  // The fixed seed makes a failing walk repeat with the same standard library. Adding or removing
  // any random draw changes every step after it.
  std::mt19937 random(20240611);
  // Gives an index from 0 to count - 1. The count must not be 0, as the subtraction would wrap
  // round to a huge range.
  const auto pick = [&random](std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
  };
  // Users mostly retype a value that fits; now and then they add garbage to what is there.
  const std::vector<std::string> goodTexts{"1",   "5",    "30",  "100", "64",  "2",
                                           "$1E", "+030", "007", "512", "2047"};
  const std::vector<std::string> badTexts{"abc",    "",           "-5",  "0",    "2147483648", " 7", "x",
                                          "\b\b\b", "9999999999", "101", "3000", "1.5",        "\r"};
  const std::vector<Key> keys{Key::Tab,  Key::ShiftTab, Key::Enter,   Key::Space,       Key::Escape,
                              Key::Left, Key::Right,    Key::CtrlTab, Key::CtrlShiftTab};
  // The two long paths have 254 and 301 characters, one just inside and one well beyond the 255
  // bytes that the record keeps for the log path.
  const std::vector<std::string> paths{"/var/log/walk.log", "/snd/walk.wav", "/" + std::string(253, 'a'),
                                       "/" + std::string(300, 'b')};
  const std::vector<toolkit::Control*> sheets{&dlg->TabSheet1, &dlg->TabSheet2, &dlg->TabSheet3,
                                              &dlg->TabSheet4};
  std::deque<std::string> recent;

  for (int step = 0; step < 6000; ++step) {
    // Answers are laid out before the action is chosen, because a press or a key may open a picker
    // in any step. Half of the file answers are cancellations, and a third of the colour ones.
    if (pick(2) == 0) {
      host.openAnswers = {std::nullopt};
    } else {
      host.openAnswers = {OpenAnswer{paths[pick(paths.size())], static_cast<int>(1 + pick(3))}};
    }
    host.colorAnswers = {pick(3) == 0 ? std::nullopt : std::optional<std::uint32_t>(random() & 0xFFFFFF)};

    std::ostringstream action;
    // Out of 20 draws, 8 press a control, 5 send a key, 4 type text, 2 press a tab and 1 asks to
    // close.
    const std::size_t kind = pick(20);
    if (kind < 8) {
      std::vector<toolkit::Control*> visible;
      for (const auto& control : dlg->Controls()) {
        // Only visibility is checked, so disabled controls are pressed as well and must not react.
        if (dlg->IsVisible(*control)) visible.push_back(control.get());
      }
      toolkit::Control* target = visible[pick(visible.size())];
      action << "press " << target->Name();
      dlg->UserClick(*target);
    } else if (kind < 13) {
      const std::size_t key = pick(keys.size());
      action << "key " << key;
      dlg->UserKey(keys[key]);
    } else if (kind < 17) {
      std::string text;
      if (pick(3) == 0) {
        text = badTexts[pick(badTexts.size())];
      } else {
        const toolkit::Control* focused = dlg->Focused();
        // One backspace for each character empties the edit before the good text goes in, whereas
        // bad text is added to what is already there. Without this the walk would soon be stuck in
        // a refused entry.
        text = std::string(focused == nullptr ? 0 : focused->Text().size(), '\b') +
               goodTexts[pick(goodTexts.size())];
        if (pick(2) == 0) text += '\r';
      }
      // Noted before typing, since a trailing return can move the focus elsewhere.
      action << "type '" << Visible(text) << "' into " << FocusName();
      dlg->UserType(text);
    } else if (kind < 19) {
      toolkit::Control* sheet = sheets[pick(sheets.size())];
      action << "tab " << sheet->Name();
      dlg->UserPressTab(*sheet);
    } else {
      action << "close request";
      dlg->UserCloseRequest();
    }
    host.openAnswers.clear();
    host.colorAnswers.clear();

    recent.push_back(std::to_string(step) + ": " + action.str() + " -> focus " + FocusName());
    if (recent.size() > 12) recent.pop_front();
    std::string trail;
    for (const std::string& line : recent) trail += "\n  " + line;
    // The trace is attached to failures only while it is in scope, so it has to stand before the
    // check. It shows the last 12 steps at most.
    SCOPED_TRACE("last steps:" + trail);
    ExpectConsistent();
    // Stops at the first failure, so that the trail ends with the step that caused it.
    if (HasFailure()) break;
  }

  // A walk stuck in one refused entry would prove little: it must have reached every kind of state.
  EXPECT_TRUE(soundsFilled_ && colorsFilled_);
  EXPECT_FALSE(host.openRequests.empty());
  EXPECT_FALSE(host.colorRequests.empty());
  // At least one close request must have got through. The walk carries on with the same dialog
  // afterwards.
  EXPECT_GT(host.endEventLoopCalls, 0);
  EXPECT_TRUE(host.endProcessCodes.empty());
}

}  // namespace
}  // namespace setup1_test
