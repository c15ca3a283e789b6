// The same change made through the dialog and through `set` leaves the same bytes in the file.

#include <memory>
#include <string>

#include "CommandFixture.h"
#include "FakeDocumentOpener.h"
#include "ScriptedHost.h"
#include "settings/SettingsStorage.h"
#include "setup1/TPagesDlg.h"

namespace cli_test {
namespace {

class DialogAgreementTest : public CommandTest {
 protected:
  // The dialog's own copy of the same file, in a folder of its own beside its program.
  test_support::TempDir dialogDir;
  const std::string dialogPath = dialogDir / "zok.zok";

  // Starts the dialog on its file, lets `type` change it through user input, and saves.
  template <class Change>
  void ChangeThroughDialog(Change type) {
    test_support::WriteFile(dialogPath, FileBytes(GoodRecord()));
    test_support::TestFileAccess dialogFiles(dialogDir / "setup");
    test_support::ScriptedHost host;
    test_support::FakeDocumentOpener documents;
    settings::SettingsStorage storage(dialogFiles, host);
    setup1::TPagesDlg dlg(host, storage, system, documents);
    dlg.UserActivate();
    type(dlg, host);
    dlg.UserClick(dlg.SaveBtn);
    EXPECT_TRUE(host.boxes.empty()) << host.boxes.front().text;
    EXPECT_EQ(host.endEventLoopCalls, 1);
  }

  static void Retype(setup1::TPagesDlg& dlg, toolkit::Control& edit, const std::string& text) {
    dlg.UserClick(edit);
    dlg.UserType(std::string(edit.Text().size(), '\b') + text);
  }
};

TEST_F(DialogAgreementTest, SetWritesWhatTheDialogSaves) {
  ChangeThroughDialog([](setup1::TPagesDlg& dlg, test_support::ScriptedHost& host) {
    Retype(dlg, dlg.MemUpdEdit, "120");
    Retype(dlg, dlg.FreePhysEdit, "256");
    Retype(dlg, dlg.CPUEdit, "75");
    dlg.UserClick(dlg.LogCheckBox);
    dlg.UserPressTab(dlg.TabSheet3);
    host.colorAnswers.push_back(0x00C0FFEEu);
    dlg.UserClick(dlg.BackColorChange);
  });

  WriteSettings();
  ASSERT_EQ(
      Run({"set", "MemUpdate=120", "FreePhysLimit=256", "CPULimit=75", "LogEnabled=on", "BackColor=#eeffc0"}),
      0)
      << err;
  EXPECT_EQ(ReadSettingsFile(), test_support::ReadFile(dialogPath));
}

}  // namespace
}  // namespace cli_test
