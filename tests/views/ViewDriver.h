#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FakeDocumentOpener.h"
#include "FakeSystemInfo.h"
#include "platform/FileAccess.h"
#include "platform/MessageBoxPort.h"
#include "platform/SystemInfo.h"
#include "settings/SettingsRecord.h"
#include "settings/SettingsStorage.h"
#include "setup1/TPagesDlg.h"
#include "toolkit/Control.h"
#include "toolkit/Form.h"
#include "toolkit/ViewHost.h"

namespace views_test {

// The dialog's keys, as a person presses them on either platform.
enum class ViewKey {
  Tab,
  Enter,
  KeypadEnter,
  Space,
  Escape,
  Left,
  Right,
  Up,
  Home,
  End,
  Backspace,
  Delete,
  A,
  N,
  Z
};
enum Modifier : unsigned { kPlain = 0, kWithShift = 1, kWithCtrl = 2 };

// What a message box showed.
struct ShownBox {
  bool shown = false;
  std::string title;
  std::string text;
};

// What the window shows of one control.
struct ShownControl {
  bool visible = false;
  bool enabled = false;
  bool checked = false;                // check boxes and radio buttons
  bool pushed = false;                 // drawn pushed in, as a button held down
  std::string text;                    // edits and labels, in the model's encoding
  std::optional<std::uint32_t> color;  // colour panels where the view can read it, red in the lowest byte
};

// A modal window over the dialog's.
enum class ModalKind { MessageBox, FilePicker, ColorPicker, Other };
struct Modal {
  ModalKind kind = ModalKind::Other;
  std::string title;
  std::string text;                  // a message box's
  std::vector<std::string> buttons;  // a message box's captions
};

// How a person answers a modal window.
struct Reply {
  enum class By { Button, Key, CloseBox, Cancel, ChooseFile, ChooseColor } by = By::Cancel;
  std::string button = {};       // By::Button: its caption
  ViewKey key = ViewKey::Enter;  // By::Key
  std::string path = {};         // By::ChooseFile: typed into the name field, in UTF-8
  std::uint32_t pick = 0;  // By::ChooseColor: which colour; each view maps it onto what its dialog offers
};
inline Reply ClickOn(std::string button) {
  return {.by = Reply::By::Button, .button = std::move(button)};
}
inline Reply PressKey(ViewKey key) {
  return {.by = Reply::By::Key, .key = key};
}
// The title bar's close box, as the window system reports it.
inline Reply CloseBox() {
  return {.by = Reply::By::CloseBox};
}
// A dialog's Cancel button.
inline Reply Cancel() {
  return {.by = Reply::By::Cancel};
}
inline Reply ChooseFile(std::string path) {
  return {.by = Reply::By::ChooseFile, .path = std::move(path)};
}
inline Reply ChooseColor(std::uint32_t pick) {
  return {.by = Reply::By::ChooseColor, .pick = pick};
}

// What the cases shared by every view need from a view's fixture: the settings dialog on its real
// window, real input sent the way the window system sends it, and what the window shows. The dialog
// itself, over the settings file the fixture gives it, is alike in every view and kept here. Texts
// are the model's, paths UTF-8.
class ViewDriver {
 public:
  virtual ~ViewDriver() = default;

  // --- input: keys, typing, pastes and clicks are handled by the time they return; the pointer's
  // moves and button are only sent, and Settle() has the window take them ---
  virtual void SendKey(ViewKey key, unsigned modifiers = kPlain) = 0;
  // The key's first press and `repeats` of the keyboard's auto-repeat, then, apart, its release.
  virtual void HoldKey(ViewKey key, int repeats) = 0;
  virtual void LetGoOf(ViewKey key) = 0;
  virtual void TypeText(const std::string& text) = 0;  // ASCII
  virtual void Paste(const std::string& text) = 0;     // UTF-8, through the clipboard and Ctrl+V
  virtual void ClickControl(const char* name) = 0;
  virtual void ClickPageTab(int index) = 0;
  // Over a point of a control, given as fractions of its width and height from its top left corner.
  virtual void MoveMouseOver(const toolkit::Control& control, double across, double down) = 0;
  // Over the window's own background, where no control is.
  virtual void MoveMouseOverBackground() = 0;
  virtual void MouseButton(bool down) = 0;
  virtual void DoubleClick() = 0;  // where the pointer is
  // The control that takes what the pointer does where it is now, or null.
  virtual const toolkit::Control* ControlUnderMouse() const = 0;
  virtual void TurnWheelOverPageTab(int index) = 0;
  // The user's command to close the dialog's window, as its window system delivers it.
  virtual void CloseWindow() = 0;
  virtual void Settle() = 0;
  // Sends what `input` sends as one burst, the window taking it all only at the end, as from a fast
  // typist.
  virtual void InOneBurst(const std::function<void()>& input) = 0;
  // Another window made active, then the dialog's again; each says whether it became active.
  virtual bool ActivateAnotherWindow() = 0;
  virtual bool ActivateDialogWindow() = 0;
  // Waits until the window system has handed the activation back to the dialog's window.
  virtual bool WaitUntilActive() = 0;
  virtual bool ModalOpen() const = 0;

  // Runs `action`, answering the modal windows it opens, one after another and `most` at the most,
  // as `reply` says; returns how many it answered.
  virtual std::size_t AnswerModals(std::size_t most, const std::function<Reply(const Modal&)>& reply,
                                   const std::function<void()>& action) = 0;
  // Runs the program's own event loop until it ends, calling `tick` inside it every `period`
  // milliseconds; after `limit` milliseconds ends it itself, rather than hang. Returns its exit code.
  virtual int RunEventLoop(int period, const std::function<void()>& tick, int limit) = 0;

  // Runs `action`, answering the one message box it opens.
  ShownBox AnswerBox(const Reply& reply, const std::function<void()>& action);
  ShownBox ClickInBox(const char* button, const std::function<void()>& action) {
    return AnswerBox(ClickOn(button), action);
  }

  // --- the program ---
  toolkit::Form& Dialog() const { return *dialog_; }
  platform::MessageBoxPort& Boxes() { return *host_; }  // the view's own message boxes
  bool EventLoopEndRequested() const { return host_->EventLoopEndRequested(); }
  std::size_t DocumentsOpened() const { return documents_.opened.size(); }
  const settings::SettingsRecord& Record() const { return storage_->Record(); }
  virtual int SettingsWrites() const = 0;
  virtual std::vector<std::uint8_t> SettingsFileBytes() const = 0;
  // The test's own folder, and paths in it ('/' between folders), the file made empty if `make`.
  virtual std::string FolderPath() const = 0;
  virtual std::string PathInFolder(const std::string& name, bool make) = 0;
  toolkit::Control& Control(const char* name) const { return Dialog().Find(name); }
  const toolkit::Control* ModelFocus() const { return Dialog().Focused(); }

  // --- the window ---
  virtual const toolkit::Control* ShownFocus() const = 0;  // whose widget has the native focus
  virtual ShownControl Shown(const toolkit::Control& control) const = 0;
  virtual std::string ShownSelection(const char* name) const = 0;
  virtual bool WindowShown() const = 0;
  virtual int CurrentPage() const = 0;
  std::string ShownText(const char* name) const { return Shown(Control(name)).text; }
  bool ShownChecked(const char* name) const { return Shown(Control(name)).checked; }
  bool ShownEnabled(const char* name) const { return Shown(Control(name)).enabled; }
  bool ShownPushed(const char* name) const { return Shown(Control(name)).pushed; }

  // What the program starts on, which a case may choose before SetUp: the machine's memory, and
  // what the settings file holds after the record.
  virtual platform::MemoryStatus Memory() const { return test_support::FakeSystemInfo().memory; }
  virtual std::vector<std::uint8_t> AfterRecord() const { return {}; }

 protected:
  // The dialog over the settings file that `files` opens, with the view's host, on Memory().
  void StartDialog(platform::FileAccess& files, toolkit::ViewHost& host);
  void FinishDialog();

  // The home-page command's runs.
  test_support::FakeDocumentOpener documents_;
  std::unique_ptr<setup1::TPagesDlg> dialog_;

 private:
  toolkit::ViewHost* host_ = nullptr;
  test_support::FakeSystemInfo system_;
  std::unique_ptr<settings::SettingsStorage> storage_;
};

// Declares every operation of ViewDriver in a view's fixture, which defines them in its own source
// file, so that the list stands once, here.
#define ZOK_VIEW_DRIVER_OPERATIONS                                                                  \
  void InOneBurst(const std::function<void()>& input) override;                                     \
  void SendKey(views_test::ViewKey key, unsigned modifiers = views_test::kPlain) override;          \
  void HoldKey(views_test::ViewKey key, int repeats) override;                                      \
  void LetGoOf(views_test::ViewKey key) override;                                                   \
  void TypeText(const std::string& text) override;                                                  \
  void Paste(const std::string& text) override;                                                     \
  void ClickControl(const char* name) override;                                                     \
  void ClickPageTab(int index) override;                                                            \
  void MoveMouseOver(const toolkit::Control& control, double across, double down) override;         \
  void MoveMouseOverBackground() override;                                                          \
  void MouseButton(bool down) override;                                                             \
  void DoubleClick() override;                                                                      \
  const toolkit::Control* ControlUnderMouse() const override;                                       \
  void TurnWheelOverPageTab(int index) override;                                                    \
  void CloseWindow() override;                                                                      \
  void Settle() override;                                                                           \
  bool ActivateAnotherWindow() override;                                                            \
  bool ActivateDialogWindow() override;                                                             \
  bool WaitUntilActive() override;                                                                  \
  bool ModalOpen() const override;                                                                  \
  std::size_t AnswerModals(std::size_t most,                                                        \
                           const std::function<views_test::Reply(const views_test::Modal&)>& reply, \
                           const std::function<void()>& action) override;                           \
  int RunEventLoop(int period, const std::function<void()>& tick, int limit) override;              \
  int SettingsWrites() const override;                                                              \
  std::vector<std::uint8_t> SettingsFileBytes() const override;                                     \
  std::string FolderPath() const override;                                                          \
  std::string PathInFolder(const std::string& name, bool make) override;                            \
  const toolkit::Control* ShownFocus() const override;                                              \
  views_test::ShownControl Shown(const toolkit::Control& control) const override;                   \
  std::string ShownSelection(const char* name) const override;                                      \
  bool WindowShown() const override;                                                                \
  int CurrentPage() const override;

// The record the settings file holds: sensible values, except a CPU limit far longer than the three
// characters its edit lets the user type, and logging off.
settings::SettingsRecord StoredRecord();

}  // namespace views_test
