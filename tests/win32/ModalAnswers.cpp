#include "ModalAnswers.h"

#include <map>

#include "RealInput.h"

namespace win32_test {
namespace {

constexpr UINT kPollMilliseconds = 20;

// A timer callback receives the timer's id but no pointer of the caller's, so this map leads back
// to the object.
std::map<UINT_PTR, ModalAnswers*>& Running() {
  static std::map<UINT_PTR, ModalAnswers*> running;
  return running;
}

BOOL CALLBACK AddChild(HWND child, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
  return TRUE;
}

// EnumChildWindows also goes into children of children, so controls nested at any depth are
// listed.
std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> children;
  EnumChildWindows(parent, &AddChild, reinterpret_cast<LPARAM>(&children));
  return children;
}

}  // namespace

// With a null window the id argument is ignored and Windows picks a new id. Tick cannot run before
// the map entry is made, since the timer is delivered only from a message loop.
ModalAnswers::ModalAnswers(std::vector<Step> steps) : steps_(std::move(steps)) {
  timer_ = SetTimer(nullptr, 0, kPollMilliseconds, &ModalAnswers::Tick);
  Running()[timer_] = this;
}

ModalAnswers::~ModalAnswers() {
  KillTimer(nullptr, timer_);
  Running().erase(timer_);
}

void CALLBACK ModalAnswers::Tick(HWND, UINT, UINT_PTR timer, DWORD) {
  const auto found = Running().find(timer);
  if (found != Running().end()) found->second->Poll();
}

void ModalAnswers::Poll() {
  // An action may run a modal loop of its own, in which this timer fires again.
  if (acting_ || AllAnswered()) return;
  // Only windows of this thread are considered. A dialog that has opened a box of its own is
  // disabled meanwhile, so its next step waits until that box is gone.
  const HWND modal = GetActiveWindow();
  if (modal == nullptr || !IsWindowVisible(modal) || !IsWindowEnabled(modal) || !steps_[next_].answers(modal))
    return;
  // Counted before acting, so AllAnswered means that the last step has been started, not that its
  // input has taken effect.
  const Step& step = steps_[next_++];
  acting_ = true;
  step.act(modal);
  acting_ = false;
}

BoxAnswer ClickOn(const wchar_t* button) {
  return {BoxAnswer::By::Click, button, 0};
}

BoxAnswer PressKey(WORD key) {
  return {BoxAnswer::By::Key, {}, key};
}

BoxAnswer AltF4() {
  return {BoxAnswer::By::AltF4, {}, 0};
}

BoxAnswer CloseCommand() {
  return {BoxAnswer::By::CloseCommand, {}, 0};
}

std::wstring TextOf(HWND window) {
  // Text beyond 1023 characters is cut off.
  wchar_t text[1024] = L"";
  SendMessageW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[128] = L"";
  GetClassNameW(window, name, static_cast<int>(std::size(name)));
  return name;
}

// The class is compared without regard to case, but the text must match exactly, mnemonic
// included: "&No" is found, "No" is not.
HWND ChildWithText(HWND parent, const wchar_t* className, const std::wstring& text) {
  for (HWND child : Children(parent)) {
    if (_wcsicmp(ClassOf(child).c_str(), className) == 0 && TextOf(child) == text) return child;
  }
  return nullptr;
}

// File dialogs share the dialog class "#32770", so it is the edit or combo box that tells them
// apart.
bool IsMessageBox(HWND window) {
  // A message box is a dialog with a static text and buttons, and no edit.
  if (ClassOf(window) != L"#32770") return false;
  for (HWND child : Children(window)) {
    if (_wcsicmp(ClassOf(child).c_str(), L"Edit") == 0 || _wcsicmp(ClassOf(child).c_str(), L"ComboBox") == 0)
      return false;
  }
  return true;
}

BoxSeen LookAt(HWND box) {
  BoxSeen seen;
  seen.shown = true;
  seen.title = TextOf(box);
  GetWindowRect(box, &seen.frame);
  for (HWND child : Children(box)) {
    const std::wstring kind = ClassOf(child);
    const LONG style = GetWindowLongW(child, GWL_STYLE);
    if (_wcsicmp(kind.c_str(), L"Button") == 0 && IsWindowVisible(child)) {
      seen.buttons.push_back(TextOf(child));
      if ((style & 0x0F) == BS_DEFPUSHBUTTON) seen.defaultButton = TextOf(child);
    } else if (_wcsicmp(kind.c_str(), L"Static") == 0) {
      if ((style & SS_TYPEMASK) == SS_ICON) {
        seen.icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
      } else if (!TextOf(child).empty()) {
        seen.text = TextOf(child);
      }
    }
  }
  return seen;
}

ModalAnswers::Step AnswerBox(BoxAnswer answer, BoxSeen* seen) {
  return {IsMessageBox, [answer, seen](HWND box) {
            if (seen != nullptr) *seen = LookAt(box);
            switch (answer.by) {
              case BoxAnswer::By::Click:
                if (HWND button = ChildWithText(box, L"Button", answer.button)) ClickAt(CentreOf(button));
                break;
              case BoxAnswer::By::Key:
                Stroke(answer.key);
                break;
              case BoxAnswer::By::AltF4:
                Stroke(VK_F4, kAlt);
                break;
              case BoxAnswer::By::CloseCommand:
                // What the title bar's close box and the window menu's Close send.
                PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
                break;
            }
          }};
}

}  // namespace win32_test
