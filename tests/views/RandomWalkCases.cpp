// A long seeded walk of real clicks, keys, typing and pastes on the real window, every modal box and
// dialog answered at random, checking after every step that what the window shows is what the model
// holds: the focus on the model's control and never on a hidden page or a disabled control, the
// page, the check marks, the pushed-in state, the enabled states, the texts and the colours. It ends
// with "Save and Quit" in the program's running event loop.

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ViewFixture.h"

namespace views_test {
namespace {

using toolkit::Kind;

// A seed whose walk opens every kind of modal window within the shorter walk of the two views.
constexpr std::uint32_t kSeed = 3;
constexpr std::uint32_t kMiB = 1u << 20;
// Bytes after the record that no save may touch.
constexpr int kBytesAfterRecord = 110;
// The first modal windows of a step get any answer; later ones are cancelled, so that the file
// dialog's "create it?" and "path does not exist" loops end.
constexpr std::size_t kFreeAnswersPerStep = 4;
constexpr std::size_t kAnswersPerStep = 10;
// The longest path the record holds.
constexpr std::size_t kLongestPath = 254;

// What the walk reached, so that a walk stuck in one refused entry shows as a failure.
struct Reached {
  int boxes = 0;
  int filesChosen = 0;
  int colorsChosen = 0;
  std::set<int> pages;
};

// The window fixture's dialog, but on a machine whose page file is larger than a memory entry can
// take, and over a file with bytes after the record.
class SharedRandomWalkTest : public ViewFixture {
 protected:
  platform::MemoryStatus Memory() const override { return {512 * kMiB, 3000 * kMiB}; }
  std::vector<std::uint8_t> AfterRecord() const override {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < kBytesAfterRecord; ++i) bytes.push_back(static_cast<std::uint8_t>(0xA5 ^ i));
    return bytes;
  }

  void SetUp() override {
    ViewFixture::SetUp();
    if (HasFatalFailure()) return;
    MakePickableFiles();
  }

  // Paths the file dialog is answered with: files that exist, one that does not, one in a folder
  // that does not exist, one a character too long for the record, one with a character beyond
  // ASCII, and a folder.
  void MakePickableFiles() {
    for (const char* name : {"walk.log", "walk.wav", "walk\xC4\x80.wav"})
      pickablePaths_.push_back(PathInFolder(name, true));
    pickablePaths_.push_back(PathInFolder(std::string(kLongestPath - FolderPath().size(), 'l'), true));
    pickablePaths_.push_back(PathInFolder("new.log", false));
    pickablePaths_.push_back(PathInFolder("none/walk.log", false));
    pickablePaths_.push_back(FolderPath());
  }

  // --- random answers to whatever modal window a step opens, drawn before the step ---

  std::function<Reply(const Modal&)> RandomAnswers(std::string& log) {
    auto choices = std::make_shared<std::vector<std::uint32_t>>();
    // The engine's numbers have 32 bits; the mask says so to the compiler.
    for (std::size_t i = 0; i < kAnswersPerStep; ++i) choices->push_back(random_() & 0xFFFFFFFFu);
    auto answered = std::make_shared<std::size_t>(0);
    return [this, choices, answered, &log](const Modal& modal) {
      const std::size_t i = (*answered)++;
      return Answer(modal, choices->at(i), i >= kFreeAnswersPerStep, log);
    };
  }

  Reply Answer(const Modal& modal, std::uint32_t choice, bool cancel, std::string& log) {
    switch (modal.kind) {
      case ModalKind::MessageBox: {
        ++reached_.boxes;
        std::string text = modal.text.substr(0, 40);
        std::replace_if(
            text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        log += " [box \"" + text + "\" answered " + std::to_string(choice % 4) + "]";
        switch (choice % 4) {
          case 0:
            return modal.buttons.empty() ? PressKey(ViewKey::Enter)
                                         : ClickOn(modal.buttons[choice / 4 % modal.buttons.size()]);
          case 1:
            return PressKey(ViewKey::Enter);
          case 2:
            return PressKey(ViewKey::Escape);
          default:
            return CloseBox();
        }
      }
      case ModalKind::FilePicker: {
        const std::size_t pick = choice % (pickablePaths_.size() + 2);
        if (cancel || pick >= pickablePaths_.size()) {
          log += " [file dialog cancelled]";
          return pick % 2 == 0 ? Cancel() : CloseBox();
        }
        ++reached_.filesChosen;
        log += " [file " + pickablePaths_[pick].substr(FolderPath().size()) + "]";
        return ChooseFile(pickablePaths_[pick]);
      }
      case ModalKind::ColorPicker: {
        if (cancel || choice % 3 == 0) {
          log += " [colour dialog cancelled]";
          return choice % 2 == 0 ? CloseBox() : Cancel();
        }
        ++reached_.colorsChosen;
        log += " [colour " + std::to_string(choice >> 8) + "]";
        return ChooseColor(choice >> 8);
      }
      case ModalKind::Other:
        break;
    }
    ADD_FAILURE() << "an unexpected modal window " << modal.title;
    return CloseBox();
  }

  // --- the user's actions ---

  std::size_t Pick(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
  }
  double Fraction() { return static_cast<double>(Pick(1001)) / 1000.0; }

  // The two ways out end the event loop, so the walk keeps away from them until its end.
  bool OnAWayOut(const toolkit::Control* control) const {
    return control == &Control("SaveBtn") || control == &Control("BitBtn1");
  }

  std::string RandomText(const std::vector<std::string>& alphabet, std::size_t longest) {
    std::string text;
    for (std::size_t n = 1 + Pick(longest); n > 0; --n) text += alphabet[Pick(alphabet.size())];
    return text;
  }

  std::string ClickAControl(bool /*onAWayOut*/) {
    std::vector<const toolkit::Control*> shown;
    for (const auto& control : Dialog().Controls()) {
      if (Dialog().IsVisible(*control) && !OnAWayOut(control.get())) shown.push_back(control.get());
    }
    const toolkit::Control& target = *shown[Pick(shown.size())];
    const double across = Fraction();
    MoveMouseOver(target, across, Fraction());
    // A point of a panel may lie on one of the ways out.
    if (OnAWayOut(ControlUnderMouse())) return "nothing";
    if (Pick(20) == 0) {
      DoubleClick();
      return "double-click " + target.Name();
    }
    if (Pick(10) == 0) {
      // Pressed on the control, let go over the window's own background: no click.
      MouseButton(true);
      MoveMouseOverBackground();
      MouseButton(false);
      return "press " + target.Name() + " and release off it";
    }
    MouseButton(true);
    MouseButton(false);
    return "click " + target.Name();
  }

  std::string ClickATab(bool /*onAWayOut*/) {
    const int tab = static_cast<int>(Pick(Control("PageControl").Children().size()));
    ClickPageTab(tab);
    return "click tab " + std::to_string(tab);
  }

  std::string ClickTheWindow(bool /*onAWayOut*/) {
    MoveMouseOverBackground();
    MouseButton(true);
    MouseButton(false);
    return "click the window";
  }

  std::string PressAKey(bool onAWayOut) {
    struct Stroke {
      const char* name;
      ViewKey key;
      unsigned modifiers;
      bool presses;  // presses the focused button
    };
    // Tab and Enter twice: the keys a user of this dialog presses most.
    static const std::array<Stroke, 19> strokes{{
        {"Tab", ViewKey::Tab, kPlain, false},
        {"Tab", ViewKey::Tab, kPlain, false},
        {"Shift+Tab", ViewKey::Tab, kWithShift, false},
        {"Enter", ViewKey::Enter, kPlain, true},
        {"Enter", ViewKey::Enter, kPlain, true},
        {"keypad Enter", ViewKey::KeypadEnter, kPlain, true},
        {"Space", ViewKey::Space, kPlain, true},
        {"Escape", ViewKey::Escape, kPlain, false},
        {"Left", ViewKey::Left, kPlain, false},
        {"Right", ViewKey::Right, kPlain, false},
        {"Up", ViewKey::Up, kPlain, false},
        {"Ctrl+Tab", ViewKey::Tab, kWithCtrl, false},
        {"Ctrl+Shift+Tab", ViewKey::Tab, kWithCtrl | kWithShift, false},
        {"Backspace", ViewKey::Backspace, kPlain, false},
        {"Delete", ViewKey::Delete, kPlain, false},
        {"Home", ViewKey::Home, kPlain, false},
        {"Shift+End", ViewKey::End, kWithShift, false},
        {"Ctrl+A", ViewKey::A, kWithCtrl, false},
        {"Ctrl+Z", ViewKey::Z, kWithCtrl, false},
    }};
    const Stroke* stroke = &strokes[Pick(strokes.size())];
    while (onAWayOut && stroke->presses) stroke = &strokes[Pick(strokes.size())];
    SendKey(stroke->key, stroke->modifiers);
    return std::string("key ") + stroke->name;
  }

  std::string HoldSpace(bool onAWayOut) {
    // The keyboard repeats it, and only the release clicks.
    if (onAWayOut) return "nothing";
    HoldKey(ViewKey::Space, 3);
    LetGoOf(ViewKey::Space);
    return "hold Space";
  }

  std::string RetypeANumber(bool /*onAWayOut*/) {
    // Mostly a user retypes the whole field with a number that may well fit.
    static const std::array<const char*, 12> numbers{"1",   "5",    "30",  "100", "64",   "2",
                                                     "$1E", "+030", "007", "512", "2047", "4000"};
    const char* number = numbers[Pick(numbers.size())];
    Retype(number);
    return std::string("retype '") + number + "'";
  }

  // The field's whole text selected from the keyboard and typed over.
  void Retype(const char* text) {
    SendKey(ViewKey::Home);
    SendKey(ViewKey::End, kWithShift);
    TypeText(text);
  }

  std::string TypeSomeText(bool onAWayOut) {
    // Mostly digits, appended to whatever the field holds.
    static const std::vector<std::string> alphabet{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                                   "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                                   "a", "b", "x", "E", "$", "-", " ", "+"};
    std::string text = RandomText(alphabet, 6);
    if (onAWayOut) std::erase(text, ' ');  // a space outside an edit presses the focused button
    TypeText(text);
    return "type '" + text + "'";
  }

  std::string PasteSomeText(bool /*onAWayOut*/) {
    // A paste is not typing: it may be long, and bring characters of more than one byte, and ones
    // a code page cannot hold.
    static const std::vector<std::string> alphabet{"0", "1", "2", "3", "4", "5", "6",        "7",
                                                   "8", "9", "$", "-", "x", " ", "\xC3\xA9", "\xC4\x80"};
    const std::string text = RandomText(alphabet, 14);
    Paste(text);
    return "paste '" + text + "'";
  }

  std::string CloseTheWindow(bool /*onAWayOut*/) {
    CloseWindow();
    return "close the window";
  }

  // Performs one random action and says what it was.
  std::string RandomAction() {
    struct Action {
      int weight;  // in a hundred
      std::string (SharedRandomWalkTest::*perform)(bool onAWayOut);
    };
    static const std::array<Action, 9> actions{{
        {28, &SharedRandomWalkTest::ClickAControl},
        {8, &SharedRandomWalkTest::ClickATab},
        {2, &SharedRandomWalkTest::ClickTheWindow},
        {30, &SharedRandomWalkTest::PressAKey},
        {4, &SharedRandomWalkTest::HoldSpace},
        {10, &SharedRandomWalkTest::RetypeANumber},
        {13, &SharedRandomWalkTest::TypeSomeText},
        {4, &SharedRandomWalkTest::PasteSomeText},
        {1, &SharedRandomWalkTest::CloseTheWindow},
    }};
    const bool onAWayOut = OnAWayOut(ModelFocus());
    int roll = static_cast<int>(Pick(100));
    for (const Action& action : actions) {
      if (roll < action.weight) return (this->*action.perform)(onAWayOut);
      roll -= action.weight;
    }
    return "nothing";
  }

  // --- what must hold after every step ---

  void ExpectViewFollowsModel() {
    EXPECT_FALSE(ModalOpen()) << "a modal window is still open";
    EXPECT_FALSE(EventLoopEndRequested());
    ASSERT_TRUE(WindowShown());

    const toolkit::Control* focused = ModelFocus();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(Dialog().CanFocus(*focused)) << "the model's focus is on " << focused->Name();
    const toolkit::Control* shownFocus = ShownFocus();
    EXPECT_EQ(shownFocus, focused) << "the window's focus is on "
                                   << (shownFocus != nullptr ? shownFocus->Name() : "none")
                                   << ", the model's on " << focused->Name();
    if (shownFocus != nullptr) {
      const ShownControl shown = Shown(*shownFocus);
      EXPECT_TRUE(shown.visible && shown.enabled) << shownFocus->Name();
    }

    const toolkit::Control& notebook = Control("PageControl");
    const auto& pages = notebook.Children();
    const auto page = std::find(pages.begin(), pages.end(), &Dialog().ActivePage(notebook)) - pages.begin();
    EXPECT_EQ(CurrentPage(), page);
    reached_.pages.insert(CurrentPage());

    for (const auto& owned : Dialog().Controls()) {
      const toolkit::Control& control = *owned;
      const ShownControl shown = Shown(control);
      EXPECT_EQ(shown.visible, Dialog().IsVisible(control)) << control.Name();
      EXPECT_EQ(shown.enabled, control.EnabledWithItsParents()) << control.Name();
      switch (control.GetKind()) {
        case Kind::CheckBox:
        case Kind::RadioButton:
          EXPECT_EQ(shown.checked, control.Checked()) << control.Name();
          [[fallthrough]];
        case Kind::BitButton:
          EXPECT_EQ(shown.pushed, Dialog().Armed() == &control) << control.Name();
          break;
        case Kind::Edit:
        case Kind::Label:
          EXPECT_EQ(shown.text, control.Text()) << control.Name();
          break;
        case Kind::ColorPanel:
          if (control.Color() && shown.color) {
            EXPECT_EQ(*shown.color, *control.Color() & 0xFFFFFFu) << control.Name();
          }
          break;
        default:
          break;
      }
    }
  }

  // How many of the numbers typed into edits differ from the file's.
  int TypedNumbersStored() const {
    namespace fields = settings::fields;
    const settings::SettingsRecord stored = StoredRecord();
    int changed = 0;
    for (settings::Int32Field field :
         {fields::MemUpdate, fields::CPUUpdate, fields::FreePhysLimit, fields::CPULimit, fields::Delay,
          fields::PhysSndLimit, fields::VirtSndLimit}) {
      if (Record().Get(field) != stored.Get(field)) ++changed;
    }
    return changed;
  }

  // --- the end ---

  // "Save and Quit" clicked in the program's running event loop, until the field being left lets
  // the focus go: the text it refused is retyped, as a user would before quitting.
  void SaveAndQuit() {
    std::string log;
    int attempts = 0;
    bool clicking = false;
    const auto clickSave = [&] {
      // Only while no box is open: the box's answers come first.
      if (clicking || EventLoopEndRequested() || ModalOpen()) return;
      clicking = true;
      const toolkit::Control* focused = ModelFocus();
      if (focused != nullptr && focused->GetKind() == Kind::Edit && ++attempts > 1) Retype("1");
      ClickControl("SaveBtn");
      clicking = false;
    };
    AnswerModals(kAnswersPerStep, RandomAnswers(log),
                 [&] { EXPECT_EQ(RunEventLoop(300, clickSave, 20000), 0) << log; });
    EXPECT_TRUE(EventLoopEndRequested()) << log;
  }

  std::vector<std::string> pickablePaths_;
  std::mt19937 random_{kSeed};
  Reached reached_;
};

TEST_F(SharedRandomWalkTest, ThousandsOfRealInputsKeepTheWindowInStepWithTheModel) {
  ExpectViewFollowsModel();
  std::deque<std::string> recent;
  for (int step = 0; step < kWalkSteps && !HasFailure(); ++step) {
    std::string action;
    std::string answered;
    AnswerModals(kAnswersPerStep, RandomAnswers(answered),
                 [&] { InOneBurst([&] { action = RandomAction(); }); });
    action += answered;
    Settle();
    // The window system hands the activation back after a modal window in its own time.
    ASSERT_TRUE(WaitUntilActive()) << action;

    const toolkit::Control* focused = ModelFocus();
    recent.push_back(std::to_string(step) + ": " + action + " -> focus " +
                     (focused != nullptr ? focused->Name() : "none"));
    if (recent.size() > 12) recent.pop_front();
    std::string trail;
    for (const std::string& line : recent) trail += "\n  " + line;
    SCOPED_TRACE("seed " + std::to_string(kSeed) + ", last steps:" + trail);
    ExpectViewFollowsModel();
  }
  if (HasFailure()) return;

  // A walk that never left one refused entry would prove little.
  SCOPED_TRACE("boxes " + std::to_string(reached_.boxes) + ", files " + std::to_string(reached_.filesChosen) +
               ", colours " + std::to_string(reached_.colorsChosen));
  EXPECT_EQ(reached_.pages, (std::set<int>{0, 1, 2, 3}));
  EXPECT_GT(TypedNumbersStored(), 0);
  EXPECT_GT(reached_.boxes, 0);
  EXPECT_GT(reached_.filesChosen, 0);
  EXPECT_GT(reached_.colorsChosen, 0);
  EXPECT_GT(DocumentsOpened(), 0u);

  SaveAndQuit();
  const std::vector<std::uint8_t> saved = SettingsFileBytes();
  const settings::SettingsRecord::Image& record = Record().Bytes();
  ASSERT_EQ(saved.size(), record.size() + kBytesAfterRecord);
  EXPECT_TRUE(std::equal(record.begin(), record.end(), saved.begin()));
  EXPECT_EQ(
      std::vector<std::uint8_t>(saved.begin() + static_cast<std::ptrdiff_t>(record.size()), saved.end()),
      AfterRecord());
}

}  // namespace
}  // namespace views_test
