// A long seeded walk of real clicks, keys, typing and pastes on the real window, every message box
// and common dialog answered at random, checking after every step that what the window shows is what
// the model holds: the focus on the model's control and never on a hidden page or a disabled
// control, the page, the check marks, the enabled states, the texts and the colours. It ends with
// "Save and Quit" in the program's running message loop.

#include <array>
#include <deque>
#include <random>
#include <set>
#include <sstream>

#include "DialogWindowFixture.h"
#include "ModalAnswers.h"
#include "TempFolder.h"
#include "platform/win32/AnsiText.h"
#include "toolkit/FormBinding.h"
#include "win32/WindowsApi.h"

namespace win32_test {
namespace {

using toolkit::Kind;

constexpr int kSteps = 1000;
constexpr std::uint32_t kSeed = 20240612;
constexpr std::uint32_t MiB = 1u << 20;
// Bytes after the record that no save may touch.
constexpr int kBytesAfterRecord = 110;
// The first modal windows of a step get any answer; later ones are cancelled, so that the file
// dialog's "create it?" and "path does not exist" loops end.
constexpr std::size_t kFreeAnswersPerStep = 4;
constexpr std::size_t kAnswersPerStep = 10;

std::string Narrow(const std::wstring& text) {
  return platform::AnsiFromWide(text).value_or("?");
}

// What the walk reached, so that a walk stuck in one refused entry shows as a failure.
struct Reached {
  int boxes = 0;
  int filesChosen = 0;
  int colorsChosen = 0;
  std::set<int> pages;
};

class RandomWalkTest : public DialogWindowFixture {
 protected:
  void SetUp() override {
    // Half a gigabyte of memory and a page file larger than a memory entry can take.
    system_.memory = {512 * MiB, 3000 * MiB};
    afterRecord_ = AfterRecord();
    MakePickableFiles();
    DialogWindowFixture::SetUp();
  }

  static std::vector<std::uint8_t> AfterRecord() {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < kBytesAfterRecord; ++i) bytes.push_back(static_cast<std::uint8_t>(0xA5 ^ i));
    return bytes;
  }

  // Paths the file dialog is answered with: files that exist, one that does not, one in a folder
  // that does not exist, one too long for the record, one the code page cannot hold, and a folder.
  void MakePickableFiles() {
    for (const wchar_t* name : {L"walk.log", L"walk.wav", L"walk\u0100.wav"})
      pickablePaths_.push_back(folder_.MakeFile(name));
    const std::wstring longName = std::wstring(254 - Narrow(folder_.Path()).size(), L'l');
    pickablePaths_.push_back(folder_.MakeFile(longName));
    pickablePaths_.push_back(folder_.File(L"new.log"));
    pickablePaths_.push_back(folder_.File(L"none\\walk.log"));
    pickablePaths_.push_back(folder_.Path());
  }

  // --- random answers to whatever modal window a step opens ---

  std::vector<ModalAnswers::Step> RandomAnswers(std::string& log) {
    std::vector<ModalAnswers::Step> steps;
    for (std::size_t i = 0; i < kAnswersPerStep; ++i) {
      const std::uint32_t choice = random_();
      const bool cancel = i >= kFreeAnswersPerStep;
      steps.push_back({[this](HWND modal) { return modal != view_->Handle(); },
                       [this, choice, cancel, &log](HWND modal) { Answer(modal, choice, cancel, log); }});
    }
    return steps;
  }

  void Answer(HWND modal, std::uint32_t choice, bool cancel, std::string& log) {
    if (GetDlgItem(modal, cmb1) != nullptr) {
      AnswerFileDialog(modal, choice, cancel, log);
    } else if (GetDlgItem(modal, COLOR_BOX1) != nullptr) {
      AnswerColorDialog(modal, choice, cancel, log);
    } else if (IsMessageBox(modal)) {
      ++reached_.boxes;
      BoxAnswer answer;
      switch (choice % 4) {
        case 0: {
          std::vector<std::wstring> buttons;
          for (const wchar_t* text : {L"OK", L"&Yes", L"&No"}) {
            if (ChildWithText(modal, L"Button", text) != nullptr) buttons.push_back(text);
          }
          answer = ClickOn(buttons.empty() ? L"OK" : buttons[choice / 4 % buttons.size()].c_str());
          break;
        }
        case 1:
          answer = PressKey(VK_RETURN);
          break;
        case 2:
          answer = PressKey(VK_ESCAPE);
          break;
        default:
          answer = choice % 8 < 4 ? AltF4() : CloseCommand();
          break;
      }
      log += " [box \"" + Narrow(TextOf(modal)) + "\" answered " + std::to_string(choice % 4) + "]";
      AnswerBox(answer).act(modal);
    } else {
      ADD_FAILURE() << "an unexpected modal window of class " << Narrow(ClassOf(modal));
      PostMessageW(modal, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
  }

  void AnswerFileDialog(HWND picker, std::uint32_t choice, bool cancel, std::string& log) {
    const std::size_t pick = choice % (pickablePaths_.size() + 2);
    if (cancel || pick >= pickablePaths_.size()) {
      log += " [file dialog cancelled]";
      if (pick % 2 == 0) {
        ClickAt(CentreOf(GetDlgItem(picker, IDCANCEL)));
      } else {
        PostMessageW(picker, WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      return;
    }
    ++reached_.filesChosen;
    log += " [file " + Narrow(pickablePaths_[pick].substr(folder_.Path().size())) + "]";
    HWND name = GetDlgItem(picker, cmb13);
    if (name == nullptr) name = GetDlgItem(picker, edt1);
    SetWindowTextW(name, pickablePaths_[pick].c_str());
    ClickAt(CentreOf(GetDlgItem(picker, IDOK)));
  }

  void AnswerColorDialog(HWND picker, std::uint32_t choice, bool cancel, std::string& log) {
    if (cancel || choice % 3 == 0) {
      log += " [colour dialog cancelled]";
      ClickAt(CentreOf(GetDlgItem(picker, IDCANCEL)));
      return;
    }
    ++reached_.colorsChosen;
    // One of the 48 basic colours, 8 to a row.
    const int cell = static_cast<int>(choice / 3 % 48);
    log += " [colour " + std::to_string(cell) + "]";
    RECT box;
    GetWindowRect(GetDlgItem(picker, COLOR_BOX1), &box);
    ClickAt({box.left + (box.right - box.left) * (2 * (cell % 8) + 1) / 16,
             box.top + (box.bottom - box.top) * (2 * (cell / 8) + 1) / 12});
    ClickAt(CentreOf(GetDlgItem(picker, IDOK)));
  }

  // --- the user's actions ---

  std::size_t Pick(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
  }

  // The two ways out end the event loop, so the walk keeps away from them until its end.
  bool OnAWayOut(const toolkit::Control* control) const {
    return control == &Control("SaveBtn") || control == &Control("BitBtn1");
  }

  POINT SomewhereIn(HWND window) {
    RECT area;
    GetWindowRect(window, &area);
    if (area.right - area.left < 3 || area.bottom - area.top < 3) return CentreOf(window);
    return {area.left + 1 + static_cast<LONG>(Pick(static_cast<std::size_t>(area.right - area.left - 2))),
            area.top + 1 + static_cast<LONG>(Pick(static_cast<std::size_t>(area.bottom - area.top - 2)))};
  }

  // A point of the window's own background, in the bottom right corner of its client area.
  POINT ClientCorner() const {
    RECT client;
    GetClientRect(view_->Handle(), &client);
    POINT corner{client.right - 3, client.bottom - 3};
    ClientToScreen(view_->Handle(), &corner);
    return corner;
  }

  std::wstring RandomText(const std::wstring& alphabet, std::size_t longest) {
    std::wstring text;
    for (std::size_t n = 1 + Pick(longest); n > 0; --n) text += alphabet[Pick(alphabet.size())];
    return text;
  }

  static void PutOnClipboard(const std::wstring& text) {
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
      std::copy(text.c_str(), text.c_str() + text.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
      GlobalUnlock(memory);
      if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
    }
    CloseClipboard();
  }

  // Sends one random action into the input queue and says what it was.
  std::string RandomAction() {
    const bool onAWayOut = OnAWayOut(dialog_->Focused());
    std::ostringstream action;
    const std::size_t kind = Pick(100);
    if (kind < 28) {
      std::vector<const toolkit::Control*> shown;
      for (const auto& control : dialog_->Controls()) {
        if (IsWindowVisible(view_->WindowOf(*control)) && !OnAWayOut(control.get()))
          shown.push_back(control.get());
      }
      const toolkit::Control& target = *shown[Pick(shown.size())];
      const POINT at = SomewhereIn(view_->WindowOf(target));
      // A point of a panel may lie on one of the ways out.
      if (OnAWayOut(view_->ControlAt(WindowFromPoint(at)))) return "nothing";
      MoveMouseTo(at);
      if (Pick(20) == 0) {
        action << "double-click " << target.Name();
        for (int i = 0; i < 2; ++i) {
          MouseButton(true);
          MouseButton(false);
        }
      } else if (Pick(10) == 0) {
        // Pressed on the control, let go over the window's own background: no click.
        action << "press " << target.Name() << " and release off it";
        MouseButton(true);
        MoveMouseTo(ClientCorner());
        MouseButton(false);
      } else {
        action << "click " << target.Name();
        MouseButton(true);
        MouseButton(false);
      }
    } else if (kind < 36) {
      const HWND tabs = Window("PageControl");
      const int tab = static_cast<int>(Pick(static_cast<std::size_t>(TabCtrl_GetItemCount(tabs))));
      RECT item;
      TabCtrl_GetItemRect(tabs, tab, &item);
      POINT centre{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
      ClientToScreen(tabs, &centre);
      action << "click tab " << tab;
      ClickAt(centre);
    } else if (kind < 38) {
      action << "click the window";
      ClickAt(ClientCorner());
    } else if (kind < 68) {
      struct KeyStroke {
        const char* name;
        WORD key;
        unsigned modifiers;
        bool presses;  // presses the focused button
      };
      // Tab and Enter twice: the keys a user of this dialog presses most.
      static const std::array<KeyStroke, 17> strokes{{
          {"Tab", VK_TAB, kNoModifier, false},
          {"Tab", VK_TAB, kNoModifier, false},
          {"Shift+Tab", VK_TAB, kShift, false},
          {"Enter", VK_RETURN, kNoModifier, true},
          {"Enter", VK_RETURN, kNoModifier, true},
          {"Space", VK_SPACE, kNoModifier, true},
          {"Escape", VK_ESCAPE, kNoModifier, false},
          {"Left", VK_LEFT, kNoModifier, false},
          {"Right", VK_RIGHT, kNoModifier, false},
          {"Up", VK_UP, kNoModifier, false},
          {"Ctrl+Tab", VK_TAB, kCtrl, false},
          {"Ctrl+Shift+Tab", VK_TAB, kCtrl | kShift, false},
          {"Backspace", VK_BACK, kNoModifier, false},
          {"Delete", VK_DELETE, kNoModifier, false},
          {"Home", VK_HOME, kNoModifier, false},
          {"Shift+End", VK_END, kShift, false},
          {"Ctrl+Z", 'Z', kCtrl, false},
      }};
      const KeyStroke* stroke = &strokes[Pick(strokes.size())];
      while (onAWayOut && stroke->presses) stroke = &strokes[Pick(strokes.size())];
      action << "key " << stroke->name;
      Stroke(stroke->key, stroke->modifiers);
    } else if (kind < 72) {
      // Space held down: the keyboard repeats it, and only the release clicks.
      if (onAWayOut) return "nothing";
      action << "hold Space";
      for (int i = 0; i < 4; ++i) KeyDown(VK_SPACE);
      KeyUp(VK_SPACE);
    } else if (kind < 82) {
      // Mostly a user retypes the whole field with a number that may well fit.
      static const std::array<const wchar_t*, 12> numbers{L"1",   L"5",    L"30",  L"100", L"64",   L"2",
                                                          L"$1E", L"+030", L"007", L"512", L"2047", L"4000"};
      const wchar_t* number = numbers[Pick(numbers.size())];
      action << "retype '" << Narrow(number) << "'";
      Stroke(VK_HOME);
      Stroke(VK_END, kShift);
      TypeKeys(number);
    } else if (kind < 95) {
      // Mostly digits, appended to whatever the field holds.
      std::wstring text = RandomText(L"0123456789012345678901234567890123456789abxE$- +", 6);
      if (onAWayOut) std::erase(text, L' ');  // a space outside an edit presses the focused button
      action << "type '" << Narrow(text) << "'";
      TypeKeys(text);
    } else if (kind < 99) {
      // A paste is not typing: it may be long, and bring characters the code page cannot hold.
      const std::wstring text = RandomText(L"0123456789$-x \u00E9\u0100", 14);
      action << "paste '" << Narrow(text) << "'";
      PutOnClipboard(text);
      Stroke('V', kCtrl);
    } else {
      action << "close the window";
      Stroke(VK_F4, kAlt);
    }
    return action.str();
  }

  // --- what must hold after every step ---

  void ExpectViewFollowsModel() {
    EXPECT_EQ(GetActiveWindow(), view_->Handle()) << "a modal window is still open";
    EXPECT_FALSE(host_->EventLoopEndRequested());
    ASSERT_TRUE(IsWindowVisible(view_->Handle()));

    const toolkit::Control* focused = dialog_->Focused();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(dialog_->CanFocus(*focused)) << "the model's focus is on " << focused->Name();
    const HWND focus = GetFocus();
    EXPECT_EQ(focus, view_->WindowOf(*focused))
        << "the window's focus is on " << (WindowFocus() != nullptr ? WindowFocus()->Name() : "none")
        << ", the model's on " << focused->Name();
    EXPECT_TRUE(IsWindowVisible(focus) && IsWindowEnabled(focus));

    const toolkit::Control& notebook = Control("PageControl");
    const auto& pages = notebook.Children();
    const auto page = std::find(pages.begin(), pages.end(), &dialog_->ActivePage(notebook)) - pages.begin();
    EXPECT_EQ(CurrentPage(), page);
    reached_.pages.insert(CurrentPage());

    for (const auto& owned : dialog_->Controls()) {
      const toolkit::Control& control = *owned;
      const HWND window = view_->WindowOf(control);
      EXPECT_EQ(IsWindowVisible(window) != FALSE, dialog_->IsVisible(control)) << control.Name();
      EXPECT_EQ(IsWindowEnabled(window) != FALSE, control.EnabledWithItsParents()) << control.Name();
      switch (control.GetKind()) {
        case Kind::CheckBox:
        case Kind::RadioButton:
          EXPECT_EQ(SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED, control.Checked())
              << control.Name();
          [[fallthrough]];
        case Kind::BitButton:
          EXPECT_EQ((SendMessageW(window, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0, dialog_->Armed() == &control)
              << control.Name();
          break;
        case Kind::Edit:
          // A text the code page cannot hold stays as typed while the model keeps its stand-in.
          if (!platform::AnsiFromWide(TextOf(window))) {
            EXPECT_EQ(control.Text(), toolkit::FormBinding::kTextNotHeld) << control.Name();
            break;
          }
          [[fallthrough]];
        case Kind::Label:
          EXPECT_EQ(TextOf(window), platform::WideFromAnsi(control.Text())) << control.Name();
          break;
        case Kind::ColorPanel:
          if (control.Color() && dialog_->IsVisible(control)) {
            const HDC dc = GetDC(window);
            EXPECT_EQ(GetPixel(dc, 5, 5), static_cast<COLORREF>(*control.Color() & 0xFFFFFFu))
                << control.Name();
            ReleaseDC(window, dc);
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

  // "Save and Quit" clicked in the program's running message loop, until the field being left lets
  // the focus go: the text it refused is retyped, as a user would before quitting.
  void SaveAndQuit() {
    std::string log;
    ModalAnswers answers(RandomAnswers(log));
    RunMessageLoopUntilItEnds(300, &ClickSave, 20000);
    EXPECT_TRUE(host_->EventLoopEndRequested()) << log;
  }

  static void ClickSave(DialogWindowFixture& fixture) {
    auto& walk = static_cast<RandomWalkTest&>(fixture);
    // Only while no box is open: the box's answers come first.
    if (walk.host_->EventLoopEndRequested() || GetActiveWindow() != walk.view_->Handle()) return;
    const toolkit::Control* focused = walk.dialog_->Focused();
    if (focused != nullptr && focused->GetKind() == Kind::Edit && ++walk.saveAttempts_ > 1) {
      Stroke(VK_HOME);
      Stroke(VK_END, kShift);
      TypeKeys(L"1");
    }
    ClickAt(CentreOf(walk.Window("SaveBtn")));
  }

  TempFolder folder_;
  std::vector<std::wstring> pickablePaths_;
  std::mt19937 random_{kSeed};
  Reached reached_;
  int saveAttempts_ = 0;
};

TEST_F(RandomWalkTest, ThousandsOfRealInputsKeepTheWindowInStepWithTheModel) {
  ExpectViewFollowsModel();
  std::deque<std::string> recent;
  for (int step = 0; step < kSteps && !HasFailure(); ++step) {
    std::string action;
    {
      std::string answered;
      ModalAnswers answers(RandomAnswers(answered));
      action = RandomAction();
      Settle();
      action += answered;
    }
    Settle();

    const toolkit::Control* focused = dialog_->Focused();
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
  EXPECT_EQ(reached_.pages, (std::set<int>{0, 1, 2, 3}));
  EXPECT_GT(TypedNumbersStored(), 0);
  EXPECT_GT(reached_.boxes, 0);
  EXPECT_GT(reached_.filesChosen, 0);
  EXPECT_GT(reached_.colorsChosen, 0);
  EXPECT_FALSE(documents_.opened.empty());

  SaveAndQuit();
  const settings::SettingsRecord::Image& record = Record().Bytes();
  ASSERT_EQ(file_.content.size(), record.size() + kBytesAfterRecord);
  EXPECT_TRUE(std::equal(record.begin(), record.end(), file_.content.begin()));
  EXPECT_EQ(std::vector<std::uint8_t>(file_.content.begin() + static_cast<std::ptrdiff_t>(record.size()),
                                      file_.content.end()),
            AfterRecord());
}

}  // namespace
}  // namespace win32_test
