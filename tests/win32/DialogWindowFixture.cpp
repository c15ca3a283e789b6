/*
 * Runs the settings dialog on a real window for the tests. SetUp puts a settings record into an
 * in-memory file, builds the host, storage, dialog and view on top of one another, and shows the
 * window. The input helpers queue a stroke or a click and then call Settle, so the messages have
 * been handled before a test reads anything. The reading helpers ask the native windows, and the
 * shared view cases get those texts converted from wide characters.
 */
#include "DialogWindowFixture.h"

#include "ModalAnswers.h"
#include "platform/win32/AnsiText.h"
#include "win32/MessageLoop.h"

namespace win32_test {

namespace fields = settings::fields;

// Tests depend on these values: the first two edits are expected to show "30" and "5", the check
// box for MemFree starts checked, and the log file button starts disabled because logging is off.
settings::SettingsRecord DialogWindowFixture::StoredRecord() {
  settings::SettingsRecord record;
  record.Set(fields::Version, settings::kSupportedVersion);
  record.Set(fields::MemUpdate, 30);
  record.Set(fields::CPUUpdate, 5);
  record.Set(fields::MemFree, 1);
  record.Set(fields::FreePhysLimit, 32 << 20);
  record.Set(fields::CPULimit, 2147483647);
  record.Set(fields::Delay, 300);
  record.Set(fields::SoundMode, 1);
  record.Set(fields::PhysSndLimit, 16 << 20);
  record.Set(fields::VirtSndLimit, 64 << 20);
  record.Set(fields::LogEnabled, 0);
  record.Set(fields::TextColor, 0xFFFFFF);
  return record;
}

void DialogWindowFixture::SetUp() {
  const settings::SettingsRecord record = StoredRecord();
  file_.content.assign(record.Bytes().begin(), record.Bytes().end());
  // The extra bytes follow the record directly, so the dialog finds them in the file from its
  // first read.
  file_.content.insert(file_.content.end(), afterRecord_.begin(), afterRecord_.end());
  // The storage and the dialog are given references to the objects made before them, which fixes
  // this order.
  host_ = std::make_unique<win32::Win32Host>("setup");
  storage_ = std::make_unique<settings::SettingsStorage>(file_, *host_);
  {
    // A box at start-up would wait for an answer for ever.
    BoxSeen startUpBox;
    ModalAnswers answers({AnswerBox(ClickOn(L"OK"), &startUpBox)});
    dialog_ = std::make_unique<setup1::TPagesDlg>(*host_, *storage_, system_, documents_);
    ASSERT_FALSE(startUpBox.shown) << "a box at start-up: "
                                   << std::string(startUpBox.text.begin(), startUpBox.text.end());
  }
  ASSERT_FALSE(host_->ProcessExitCode().has_value());
  view_ = std::make_unique<win32::FormView>(*dialog_);
  host_->SetDialogWindow(view_->Handle());
  view_->ShowCentred();
  // The messages from showing the window have to be handled before the focus can be checked.
  Settle();
  // Real input goes to the foreground window, so with another window in front the tests would type
  // and click elsewhere.
  ASSERT_EQ(GetForegroundWindow(), view_->Handle());
  ASSERT_EQ(ModelFocus(), &Control("MemUpdEdit"));
}

void DialogWindowFixture::TearDown() {
  // The host lets go of the handle before the view goes, and the view goes before the dialog it
  // was built on.
  host_->SetDialogWindow(nullptr);
  view_.reset();
  dialog_.reset();
  Settle();
}

void DialogWindowFixture::Settle() {
  ProcessPendingMessages([this](const MSG& message) { win32::HandleMessage(*view_, message); });
}

namespace {

// The fixture and the tick of the message loop being run; one at a time.
DialogWindowFixture* looping = nullptr;
void (*loopTick)(DialogWindowFixture&) = nullptr;

// A timer procedure is passed no pointer of the caller's own, so the fixture and the tick reach it
// through the two variables above.
void CALLBACK TickInLoop(HWND, UINT, UINT_PTR, DWORD) {
  loopTick(*looping);
}

// Ends the loop without the button's help, so a test has to look at the host's state to tell this
// ending from the expected one.
void CALLBACK EndLoop(HWND, UINT, UINT_PTR, DWORD) {
  PostQuitMessage(1);
}

}  // namespace

void DialogWindowFixture::RunMessageLoopUntilItEnds(UINT period, void (*tick)(DialogWindowFixture&),
                                                    UINT limit) {
  looping = this;
  loopTick = tick;
  // Without a window, SetTimer ignores the id it is given and returns a new one, which KillTimer
  // needs. The tick repeats until the loop ends: with a period of 1000 and a limit of 5000 it can
  // come about four times.
  const UINT_PTR ticks = SetTimer(nullptr, 0, period, &TickInLoop);
  const UINT_PTR end = SetTimer(nullptr, 0, limit, &EndLoop);
  win32::RunMessageLoop(*view_);
  KillTimer(nullptr, ticks);
  KillTimer(nullptr, end);
}

void DialogWindowFixture::Press(WORD key, unsigned modifiers) {
  Stroke(key, modifiers);
  Settle();
}

void DialogWindowFixture::Type(const std::wstring& text) {
  TypeKeys(text);
  Settle();
}

void DialogWindowFixture::Click(const char* name) {
  ClickAt(CentreOf(Window(name)));
  Settle();
}

void DialogWindowFixture::ClickTab(int index) {
  const HWND tabs = Window("PageControl");
  RECT tab;
  // A tab is not a window of its own, so its rectangle comes from the tab control in client
  // coordinates, and its centre is turned into screen coordinates for the click.
  TabCtrl_GetItemRect(tabs, index, &tab);
  POINT centre{(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2};
  ClientToScreen(tabs, &centre);
  ClickAt(centre);
  Settle();
}

std::wstring DialogWindowFixture::WindowText(const char* name) const {
  const HWND window = Window(name);
  // One more than the length leaves room for the terminating null, and the count of characters
  // really copied then cuts it off. For "30" the buffer holds 3 and the result 2; an empty text
  // gives an empty string.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring DialogWindowFixture::SelectedText(const char* name) const {
  DWORD start = 0;
  DWORD end = 0;
  // The end is the position after the last selected character: "30" fully selected gives 0 and 2,
  // and a bare cursor gives two equal positions and so an empty string.
  SendMessageW(Window(name), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return WindowText(name).substr(start, end - start);
}

bool DialogWindowFixture::Checked(const char* name) const {
  return SendMessageW(Window(name), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void DialogWindowFixture::SendKey(views_test::ViewKey key, unsigned modifiers) {
  // Indexed by the value of ViewKey, so the order must match that enumeration.
  static constexpr WORD kKeys[] = {VK_TAB, VK_RETURN, VK_SPACE, VK_ESCAPE, VK_LEFT, VK_RIGHT};
  unsigned held = kNoModifier;
  if ((modifiers & views_test::kWithShift) != 0) held |= kShift;
  if ((modifiers & views_test::kWithCtrl) != 0) held |= kCtrl;
  Press(kKeys[static_cast<int>(key)], held);
}

views_test::ShownBox DialogWindowFixture::ClickInBox(const char* button,
                                                     const std::function<void()>& action) {
  const std::string name(button);
  BoxSeen seen;
  {
    // The answer must be in place before the action runs, because the box holds the action up
    // until a button is clicked. If no box opens, the check below fails and the result says that
    // none was shown.
    ModalAnswers answers({AnswerBox(ClickOn(std::wstring(name.begin(), name.end()).c_str()), &seen)});
    action();
    EXPECT_TRUE(answers.AllAnswered());
  }
  return {seen.shown, platform::AnsiFromWide(seen.title).value_or("?"),
          platform::AnsiFromWide(seen.text).value_or("?")};
}

std::string DialogWindowFixture::ShownText(const char* name) const {
  return platform::AnsiFromWide(WindowText(name)).value_or("?");
}

std::string DialogWindowFixture::ShownSelection(const char* name) const {
  return platform::AnsiFromWide(SelectedText(name)).value_or("?");
}

int DialogWindowFixture::CurrentPage() const {
  return TabCtrl_GetCurSel(Window("PageControl"));
}

const toolkit::Control* DialogWindowFixture::WindowFocus() const {
  // GetFocus knows only the calling thread's windows, so the result is null while another program
  // has the focus.
  const HWND focus = GetFocus();
  for (const auto& control : dialog_->Controls()) {
    if (view_->WindowOf(*control) == focus) return control.get();
  }
  return nullptr;
}

}  // namespace win32_test
