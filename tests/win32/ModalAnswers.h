#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace win32_test {

// Answers the modal windows that a call opens, one step per window, from a timer of the thread that
// keeps firing inside their modal loops while the test is blocked in the call.
class ModalAnswers {
 public:
  // A step waits until the active window is one it answers, then acts on it.
  struct Step {
    std::function<bool(HWND modal)> answers;
    std::function<void(HWND modal)> act;
  };

  explicit ModalAnswers(std::vector<Step> steps);
  ~ModalAnswers();
  ModalAnswers(const ModalAnswers&) = delete;
  ModalAnswers& operator=(const ModalAnswers&) = delete;

  bool AllAnswered() const { return next_ == steps_.size(); }
  std::size_t Answered() const { return next_; }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD);
  void Poll();

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  UINT_PTR timer_ = 0;
  bool acting_ = false;
};

// What a message box showed.
struct BoxSeen {
  bool shown = false;
  std::wstring title;
  std::wstring text;
  HICON icon = nullptr;
  std::vector<std::wstring> buttons;
  std::wstring defaultButton;
  RECT frame{};
};

// How a step closes a message box: a click on a button, a key, or the window's close command.
struct BoxAnswer {
  enum class By { Click, Key, AltF4, CloseCommand } by = By::Click;
  std::wstring button;  // By::Click
  WORD key = 0;         // By::Key
};
BoxAnswer ClickOn(const wchar_t* button);
BoxAnswer PressKey(WORD key);
BoxAnswer AltF4();
BoxAnswer CloseCommand();

bool IsMessageBox(HWND window);
BoxSeen LookAt(HWND box);
ModalAnswers::Step AnswerBox(BoxAnswer answer, BoxSeen* seen = nullptr);

// The text of a window, a control of another's included.
std::wstring TextOf(HWND window);
std::wstring ClassOf(HWND window);
// The first child window of that class and text, or null.
HWND ChildWithText(HWND parent, const wchar_t* className, const std::wstring& text);

}  // namespace win32_test
