/*
 * Drives the dialog through user input and checks what it leaves on disk and open; Create must run
 * before ActivateAndEdit, which dereferences dlg.
 */
#include "FaultyDialogTest.h"

#include <filesystem>

#include "SettingsFileImage.h"

namespace faults_test {

void FaultyDialogTest::Create() {
  dlg = std::make_unique<setup1::TPagesDlg>(host, storage, system, documents);
}

void FaultyDialogTest::ActivateAndEdit() {
  dlg->UserActivate();
  toolkit::Control& edit = dlg->MemUpdEdit;
  dlg->UserClick(edit);
  // One backspace per character now shown, then the new number: "1" takes one backspace, then
  // "45".
  dlg->UserType(std::string(edit.Text().size(), '\b') + std::to_string(kEditedMemUpdate));
  dlg->UserKey(toolkit::Key::Tab);
}

std::set<std::string> FaultyDialogTest::Listing() const {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    names.insert(entry.path().filename().string());
  return names;
}

bool FaultyDialogTest::SettingsFileExists() const {
  return std::filesystem::exists(settingsPath);
}

// May click BitBtn1 and so add an end request; compare host.events before calling this.
bool FaultyDialogTest::LeavesAWayToEnd() {
  if (host.EndRequested()) return true;
  if (!dlg) return false;
  dlg->UserClick(dlg->BitBtn1);
  return host.EndRequested();
}

void FaultyDialogTest::ExpectOnlyTheSettingsFileTouchedAndClosed() const {
  // Passes when nothing was opened at all.
  for (const std::string& path : files.openedPaths) EXPECT_EQ(path, settingsPath);
  EXPECT_EQ(files.openFiles, 0) << "a file was left open";
}

}  // namespace faults_test
