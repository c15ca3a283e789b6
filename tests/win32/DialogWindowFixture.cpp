/*
 * Starts the settings dialog on an in-memory settings file, drives its window with system input
 * and reads back what the windows show. SetUp builds host, dialog and view in that order, and
 * TearDown lets them go in reverse. Key presses, clicks on controls and the wheel end in Settle,
 * which hands the queued messages to the view; the pointer moves and bare button calls leave that
 * to the caller. RunEventLoop runs the program's own loop instead, and its timer callbacks share
 * the file-scope loopTick and loopCutShort with it. AnswerModals sets up replies before it runs
 * the action that opens the boxes.
 */
#include "DialogWindowFixture.h"

#include <algorithm>
#include <cstring>

#include "ModalAnswers.h"
#include "platform/win32/AnsiText.h"
#include "toolkit/FormBinding.h"
#include "win32/MessageLoop.h"

namespace win32_test {

using toolkit::Kind;
using views_test::ModalKind;
using views_test::Reply;
using views_test::ViewKey;

namespace {

// The table is indexed by the enumerator's value, so its order must follow ViewKey's and a new key
// needs its entry at the same place. A virtual key code alone cannot tell the keypad's Enter from
// the main one, so SendKey handles KeypadEnter before it gets here.
WORD VirtualKey(ViewKey key) {
  static constexpr WORD kKeys[] = {VK_TAB,  VK_RETURN, VK_RETURN, VK_SPACE, VK_ESCAPE,
                                   VK_LEFT, VK_RIGHT,  VK_UP,     VK_HOME,  VK_END,
                                   VK_BACK, VK_DELETE, 'A',       'N',      'Z'};
  return kKeys[static_cast<int>(key)];
}

std::wstring Wide(const std::string& utf8) {
  // UTF-8 never turns into more UTF-16 units than it has bytes (four bytes give at most two), so
  // one conversion into a buffer of that size is enough, and the count returned trims it. Empty
  // input gives 0 and so an empty string.
  std::wstring wide(utf8.size(), L'\0');
  wide.resize(static_cast<std::size_t>(MultiByteToWideChar(
      CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), static_cast<int>(wide.size()))));
  return wide;
}

std::string Utf8(const std::wstring& wide) {
  std::string utf8(wide.size() * 3, '\0');
  utf8.resize(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(),
                                                           static_cast<int>(wide.size()), utf8.data(),
                                                           static_cast<int>(utf8.size()), nullptr, nullptr)));
  return utf8;
}

// A window's text as the model keeps it: a text the code page cannot hold as the binding's stand-in.
std::string Ansi(const std::wstring& text) {
  return platform::AnsiFromWide(text).value_or(toolkit::FormBinding::kTextNotHeld);
}

void PutOnClipboard(const std::wstring& text) {
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  // CF_UNICODETEXT is read up to its terminator, so the null character is counted and copied too.
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    // Once SetClipboardData succeeds the system owns the memory, and freeing it here would pull it
    // from under the clipboard. It is still ours only when the call fails.
    if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
  }
  CloseClipboard();
}

views_test::Modal Describe(HWND modal) {
  views_test::Modal seen;
  seen.title = Ansi(TextOf(modal));
  // The common dialogs are told apart by control identifiers from their standard templates, which
  // do not depend on the language of the title.
  if (GetDlgItem(modal, cmb1) != nullptr) {
    seen.kind = ModalKind::FilePicker;
  } else if (GetDlgItem(modal, COLOR_BOX1) != nullptr) {
    seen.kind = ModalKind::ColorPicker;
  } else if (IsMessageBox(modal)) {
    seen.kind = ModalKind::MessageBox;
    const BoxSeen box = LookAt(modal);
    seen.text = Ansi(box.text);
    for (const std::wstring& button : box.buttons) seen.buttons.push_back(Ansi(button));
  } else {
    // For a window of no known sort the class name replaces the title, and the kind stays as Modal
    // initialises it.
    seen.title = Ansi(ClassOf(modal));
  }
  return seen;
}

void Act(HWND modal, const Reply& reply) {
  switch (reply.by) {
    case Reply::By::Button:
      // The button is found by its caption; if none matches, nothing is clicked and the modal
      // stays open.
      if (HWND button = ChildWithText(modal, L"Button", Wide(reply.button))) ClickAt(CentreOf(button));
      break;
    case Reply::By::Key:
      Stroke(VirtualKey(reply.key));
      break;
    // Posted rather than sent, so the closing is handled by the modal's own message loop and not
    // inside this call.
    case Reply::By::CloseBox:
      // What the title bar's close box and the window menu's Close send.
      PostMessageW(modal, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
    case Reply::By::Cancel:
      ClickAt(CentreOf(GetDlgItem(modal, IDCANCEL)));
      break;
    case Reply::By::ChooseFile: {
      // The file name field is a combo box or a plain edit depending on the dialog's style, so
      // both identifiers are tried.
      HWND name = GetDlgItem(modal, cmb13);
      if (name == nullptr) name = GetDlgItem(modal, edt1);
      SetWindowTextW(name, Wide(reply.path).c_str());
      ClickAt(CentreOf(GetDlgItem(modal, IDOK)));
      break;
    }
    case Reply::By::ChooseColor: {
      // One of the 48 basic colours, 8 to a row.
      const int cell = static_cast<int>(reply.pick % 48);
      RECT box;
      GetWindowRect(GetDlgItem(modal, COLOR_BOX1), &box);
      // Aims at the middle of the cell in a grid of 8 columns and 6 rows. A pick of 10 is column
      // 2, row 1: 5/16 of the width and 3/12 of the height. A pick of 50 wraps round to cell 2.
      ClickAt({box.left + (box.right - box.left) * (2 * (cell % 8) + 1) / 16,
               box.top + (box.bottom - box.top) * (2 * (cell / 8) + 1) / 12});
      ClickAt(CentreOf(GetDlgItem(modal, IDOK)));
      break;
    }
  }
}

// The tick of the message loop being run, one at a time, and whether the test had to end it.
const std::function<void()>* loopTick = nullptr;
bool loopCutShort = false;

// A timer callback gets no user data, so the tick is reached through loopTick. That points at
// RunEventLoop's argument and is valid only during that call.
void CALLBACK TickInLoop(HWND, UINT, UINT_PTR, DWORD) {
  (*loopTick)();
}

// The flag lets RunEventLoop tell this forced end from a loop that finished by itself.
void CALLBACK EndLoop(HWND, UINT, UINT_PTR, DWORD) {
  loopCutShort = true;
  PostQuitMessage(1);
}

}  // namespace

void DialogWindowFixture::SetUp() {
  const settings::SettingsRecord record = views_test::StoredRecord();
  const std::vector<std::uint8_t> afterRecord = AfterRecord();
  file_.content.assign(record.Bytes().begin(), record.Bytes().end());
  file_.content.insert(file_.content.end(), afterRecord.begin(), afterRecord.end());
  host_ = std::make_unique<win32::Win32Host>("setup");
  {
    // A box at start-up would wait for an answer for ever.
    BoxSeen startUpBox;
    // The answer must be in place before StartDialog, which would not return while a box is open.
    // The block ends the answering before the view is made.
    ModalAnswers answers({win32_test::AnswerBox(win32_test::ClickOn(L"OK"), &startUpBox)});
    StartDialog(file_, *host_);
    ASSERT_FALSE(startUpBox.shown) << "a box at start-up: " << Ansi(startUpBox.text);
  }
  // An exit code here would mean that start-up had already ended the program.
  ASSERT_FALSE(host_->ProcessExitCode().has_value());
  view_ = std::make_unique<win32::FormView>(*dialog_, nullptr, annotations_);
  host_->SetDialogWindow(view_->Handle());
  view_->ShowCentred();
  Settle();
  // System input goes to the foreground window, so without this the keys of every later step would
  // land elsewhere.
  ASSERT_EQ(GetForegroundWindow(), view_->Handle());
  ASSERT_EQ(ModelFocus(), &Control("MemUpdEdit"));
}

void DialogWindowFixture::TearDown() {
  if (otherWindow_ != nullptr) DestroyWindow(otherWindow_);
  // The host drops the handle before the view goes, and the view goes before FinishDialog because
  // it was built on the dialog.
  host_->SetDialogWindow(nullptr);
  view_.reset();
  FinishDialog();
  Settle();
}

int DialogWindowFixture::SettingsWrites() const {
  return file_.writes;
}

std::vector<std::uint8_t> DialogWindowFixture::SettingsFileBytes() const {
  return file_.content;
}

void DialogWindowFixture::TypeText(const std::string& text) {
  // Each byte becomes one wide character, so the text must be ASCII; other characters go through
  // Type or Paste.
  Type(std::wstring(text.begin(), text.end()));
}

void DialogWindowFixture::CloseWindow() {
  Press(VK_F4, kAlt);
}

bool DialogWindowFixture::WaitUntilActive() {
  return GetForegroundWindow() == view_->Handle();
}

bool DialogWindowFixture::ModalOpen() const {
  // Anything but the dialog's window being active counts, including the window that
  // ActivateAnotherWindow makes.
  return GetActiveWindow() != view_->Handle();
}

const toolkit::Control* DialogWindowFixture::ShownFocus() const {
  return WindowFocus();
}

bool DialogWindowFixture::WindowShown() const {
  return IsWindowVisible(view_->Handle()) != FALSE;
}

void DialogWindowFixture::Settle() {
  // Inside the running loop, the loop takes the input itself; a burst is taken at its end.
  if (loopTick != nullptr || inBurst_) return;
  ProcessPendingMessages([this](const MSG& message) { win32::HandleMessage(*view_, message); });
}

// The input methods called inside still call Settle, but it returns at once while inBurst_ is set.
// All their events are therefore queued before the first one is handled.
void DialogWindowFixture::InOneBurst(const std::function<void()>& input) {
  inBurst_ = true;
  input();
  inBurst_ = false;
  Settle();
}

// Both times are in milliseconds. With a period of 20 and a limit of 1000, the tick runs at most
// about 50 times before EndLoop stops the loop and the result is 1; a loop that ends sooner gives
// 0.
int DialogWindowFixture::RunEventLoop(int period, const std::function<void()>& tick, int limit) {
  loopTick = &tick;
  loopCutShort = false;
  // Without a window SetTimer picks the identifier itself, so the returned value is the one
  // KillTimer needs. A limit timer left alive would post its quit message into a later loop.
  const UINT_PTR ticks = SetTimer(nullptr, 0, static_cast<UINT>(period), &TickInLoop);
  const UINT_PTR end = SetTimer(nullptr, 0, static_cast<UINT>(limit), &EndLoop);
  win32::RunMessageLoop(*view_);
  KillTimer(nullptr, ticks);
  KillTimer(nullptr, end);
  loopTick = nullptr;
  return loopCutShort ? 1 : 0;
}

void DialogWindowFixture::Press(WORD key, unsigned modifiers) {
  Stroke(key, modifiers);
  Settle();
}

void DialogWindowFixture::Type(const std::wstring& text) {
  TypeKeys(text);
  Settle();
}

void DialogWindowFixture::ClickControl(const char* name) {
  // The click lands on whatever window is uppermost at that point, so the control's page must be
  // the one showing.
  ClickAt(CentreOf(Window(name)));
  Settle();
}

void DialogWindowFixture::ClickPageTab(int index) {
  const HWND tabs = Window("PageControl");
  RECT tab;
  TabCtrl_GetItemRect(tabs, index, &tab);
  POINT centre{(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2};
  // The tab's rectangle is in the tab control's client coordinates, while the mouse input takes
  // screen coordinates.
  ClientToScreen(tabs, &centre);
  ClickAt(centre);
  Settle();
}

void DialogWindowFixture::SendKey(ViewKey key, unsigned modifiers) {
  unsigned held = kNoModifier;
  if ((modifiers & views_test::kWithShift) != 0) held |= kShift;
  if ((modifiers & views_test::kWithCtrl) != 0) held |= kCtrl;
  // The keypad's Enter is sent without the modifiers.
  if (key == ViewKey::KeypadEnter) {
    StrokeKeypadEnter();
    Settle();
    return;
  }
  Press(VirtualKey(key), held);
}

void DialogWindowFixture::HoldKey(ViewKey key, int repeats) {
  // The first press comes on top of the repeats: 3 repeats send 4 key-downs. No key-up follows, so
  // the key stays held until LetGoOf.
  for (int i = 0; i <= repeats; ++i) KeyDown(VirtualKey(key));  // the keyboard's repeats are presses
  Settle();
}

void DialogWindowFixture::LetGoOf(ViewKey key) {
  KeyUp(VirtualKey(key));
  Settle();
}

void DialogWindowFixture::Paste(const std::string& text) {
  PutOnClipboard(Wide(text));
  Press('V', kCtrl);
}

// The fractions run from 0 to 1 across the window less a one-pixel rim. For a width of 103, 0
// gives left + 1 and 1 gives left + 101. A window under 3 pixels either way has no such inside, so
// its centre is used.
void DialogWindowFixture::MoveMouseOver(const toolkit::Control& control, double across, double down) {
  const HWND window = view_->WindowOf(control);
  RECT area;
  GetWindowRect(window, &area);
  pointer_ = CentreOf(window);
  if (area.right - area.left >= 3 && area.bottom - area.top >= 3) {
    pointer_ = {area.left + 1 + static_cast<LONG>(across * (area.right - area.left - 3)),
                area.top + 1 + static_cast<LONG>(down * (area.bottom - area.top - 3))};
  }
  MoveMouseTo(pointer_);
}

void DialogWindowFixture::MoveMouseOverBackground() {
  // The bottom right corner of the window's client area.
  RECT client;
  GetClientRect(view_->Handle(), &client);
  pointer_ = {client.right - 3, client.bottom - 3};
  ClientToScreen(view_->Handle(), &pointer_);
  MoveMouseTo(pointer_);
}

void DialogWindowFixture::MouseButton(bool down) {
  // The qualified name is needed: the member hides the free function, and a plain call would call
  // itself without end.
  win32_test::MouseButton(down);
}

void DialogWindowFixture::DoubleClick() {
  // The two clicks go out back to back at one spot, so that the system joins them into a double
  // click.
  for (int i = 0; i < 2; ++i) {
    win32_test::MouseButton(true);
    win32_test::MouseButton(false);
  }
}

const toolkit::Control* DialogWindowFixture::ControlUnderMouse() const {
  // Looks at the point last set by the MoveMouseOver methods; clicks on controls and tabs do not
  // update it.
  return view_->ControlAt(WindowFromPoint(pointer_));
}

void DialogWindowFixture::TurnWheelOverPageTab(int index) {
  RECT tab;
  TabCtrl_GetItemRect(Window("PageControl"), index, &tab);
  POINT over{(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2};
  ClientToScreen(Window("PageControl"), &over);
  MoveMouseTo(over);
  INPUT wheel{};
  wheel.type = INPUT_MOUSE;
  wheel.mi.dwFlags = MOUSEEVENTF_WHEEL;
  // One notch towards the user. The field is unsigned, so -120 travels as 0xFFFFFF88.
  wheel.mi.mouseData = static_cast<DWORD>(-WHEEL_DELTA);
  SendInput(1, &wheel, sizeof(wheel));
  Settle();
}

bool DialogWindowFixture::ActivateAnotherWindow() {
  if (otherWindow_ == nullptr) {
    otherWindow_ = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                                   nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  // The system may refuse to change the foreground window, so the result is read back after
  // settling.
  SetForegroundWindow(otherWindow_);
  Settle();
  return GetForegroundWindow() == otherWindow_;
}

bool DialogWindowFixture::ActivateDialogWindow() {
  SetForegroundWindow(view_->Handle());
  Settle();
  return GetForegroundWindow() == view_->Handle();
}

std::size_t DialogWindowFixture::AnswerModals(std::size_t most,
                                              const std::function<Reply(const views_test::Modal&)>& reply,
                                              const std::function<void()>& action) {
  std::vector<ModalAnswers::Step> steps;
  for (std::size_t i = 0; i < most; ++i) {
    // Each step accepts any window except the dialog and the other test window, and asks for the
    // reply only once the modal is there to describe. The steps hold reply by reference, which is
    // sound because answers ends with this call.
    steps.push_back({[this](HWND modal) { return modal != view_->Handle() && modal != otherWindow_; },
                     [&reply](HWND modal) { Act(modal, reply(Describe(modal))); }});
  }
  ModalAnswers answers(std::move(steps));
  action();
  return answers.Answered();
}

std::string DialogWindowFixture::FolderPath() const {
  return Utf8(folder_.Path());
}

std::string DialogWindowFixture::PathInFolder(const std::string& name, bool make) {
  std::wstring wide = Wide(name);
  std::replace(wide.begin(), wide.end(), L'/', L'\\');
  return Utf8(make ? folder_.MakeFile(wide) : folder_.File(wide));
}

std::wstring DialogWindowFixture::WindowText(const char* name) const {
  return TextOf(Window(name));
}

std::string DialogWindowFixture::ShownSelection(const char* name) const {
  DWORD start = 0;
  DWORD end = 0;
  // The positions come through the pointers because the packed return value has only 16 bits for
  // each. They count wide characters, so the text is cut before it is converted.
  SendMessageW(Window(name), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return Ansi(WindowText(name).substr(start, end - start));
}

views_test::ShownControl DialogWindowFixture::Shown(const toolkit::Control& control) const {
  const HWND window = view_->WindowOf(control);
  views_test::ShownControl shown;
  shown.visible = IsWindowVisible(window) != FALSE;
  shown.enabled = IsWindowEnabled(window) != FALSE;
  switch (control.GetKind()) {
    case Kind::CheckBox:
    case Kind::RadioButton:
      // Check boxes and radio buttons go on to the pushed state as well, which they share with
      // buttons.
      shown.checked = SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED;
      [[fallthrough]];
    case Kind::BitButton:
      shown.pushed = (SendMessageW(window, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
      break;
    case Kind::Edit:
    case Kind::Label:
      shown.text = Ansi(TextOf(window));
      break;
    case Kind::ColorPanel:
      // Only a window on the screen has pixels to read.
      if (shown.visible) {
        const HDC dc = GetDC(window);
        // The pixel comes back with red in the lowest byte, the same layout that SetColor's values
        // have.
        shown.color = static_cast<std::uint32_t>(GetPixel(dc, 5, 5));
        ReleaseDC(window, dc);
      }
      break;
    default:
      break;
  }
  return shown;
}

int DialogWindowFixture::CurrentPage() const {
  return TabCtrl_GetCurSel(Window("PageControl"));
}

const toolkit::Control* DialogWindowFixture::WindowFocus() const {
  const HWND focus = GetFocus();
  for (const auto& control : dialog_->Controls()) {
    if (view_->WindowOf(*control) == focus) return control.get();
  }
  // The focus is on a window that belongs to no control of the dialog, such as a button in a
  // message box.
  return nullptr;
}

}  // namespace win32_test
