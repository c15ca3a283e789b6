/*
 * Builds and tears down the settings dialog for a view's fixture, and answers a single message box
 * on top of the view's own AnswerModals. StartDialog must run before anything that reaches the
 * dialog, its record or its host. StoredRecord supplies the starting values, which tests can also
 * compare with the dialog's current record.
 */
#include "ViewDriver.h"

#include <gtest/gtest.h>

namespace views_test {

namespace fields = settings::fields;

ShownBox ViewDriver::AnswerBox(const Reply& reply, const std::function<void()>& action) {
  ShownBox seen;
  const std::size_t answered = AnswerModals(
      1,
      [&](const Modal& modal) {
        // The failure is not fatal: the window is still closed so that `action` can return, and
        // `seen` stays marked as not shown.
        if (modal.kind != ModalKind::MessageBox) {
          ADD_FAILURE() << "a modal window other than a message box: " << modal.title;
          return CloseBox();
        }
        seen = {true, modal.title, modal.text};
        return reply;
      },
      action);
  EXPECT_EQ(answered, 1u);
  return seen;
}

void ViewDriver::StartDialog(platform::FileAccess& files, toolkit::ViewHost& host) {
  host_ = &host;
  system_.memory = Memory();
  storage_ = std::make_unique<settings::SettingsStorage>(files, host);
  dialog_ = std::make_unique<setup1::TPagesDlg>(host, *storage_, system_, documents_);
}

// The dialog goes first because it was constructed with a reference to the storage.
void ViewDriver::FinishDialog() {
  dialog_.reset();
  storage_.reset();
}

settings::SettingsRecord StoredRecord() {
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

}  // namespace views_test
