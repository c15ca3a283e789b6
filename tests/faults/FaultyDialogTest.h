#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "FakeDocumentOpener.h"
#include "FakeSystemInfo.h"
#include "FaultyFileAccess.h"
#include "ScriptedHost.h"
#include "TempDir.h"
#include "settings/SettingsStorage.h"
#include "setup1/TPagesDlg.h"

namespace faults_test {

// The whole dialog over a real settings file in a fresh directory, beside the executable it
// believes it is, with file access that fails where a test says.
class FaultyDialogTest : public ::testing::Test {
 protected:
  test_support::TempDir dir;
  const std::string settingsPath = dir / "zok.zok";
  FaultyFileAccess files{dir / "setup"};
  test_support::ScriptedHost host;
  test_support::FakeSystemInfo system;
  test_support::FakeDocumentOpener documents;
  settings::SettingsStorage storage{files, host};
  std::unique_ptr<setup1::TPagesDlg> dlg;

  // Constructing the dialog runs the load.
  void Create();
  // Shows the dialog, then types the new interval into MemUpdEdit and leaves it with Tab.
  void ActivateAndEdit();
  void PressSave() { dlg->UserClick(dlg->SaveBtn); }

  // The names in the directory, so that a created file shows.
  std::set<std::string> Listing() const;
  bool SettingsFileExists() const;

  // The program is never left without a way to end: it has asked for its end, or "Dont' Save and
  // Quit" still ends the event loop.
  bool LeavesAWayToEnd();
  // Every open was of the settings file, and every file opened was closed again.
  void ExpectOnlyTheSettingsFileTouchedAndClosed() const;
};

}  // namespace faults_test
