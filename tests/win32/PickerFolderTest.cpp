// Where the open-file dialog starts when no file has been chosen in this run.

#include <windows.h>
// The control identifiers and messages of the common dialogs, which need the Windows types first.
#include <commdlg.h>
#include <dlgs.h>
#include <gtest/gtest.h>

#include <string>

#include "ModalAnswers.h"
#include "RealInput.h"
#include "TempFolder.h"
#include "platform/win32/AnsiText.h"
#include "win32/Win32Host.h"

namespace win32_test {
namespace {

bool IsFileDialog(HWND modal) {
  return GetDlgItem(modal, cmb1) != nullptr;
}

std::wstring FolderShown(HWND picker) {
  std::wstring folder(MAX_PATH * 4, L'\0');
  const auto length =
      SendMessageW(picker, CDM_GETFOLDERPATH, folder.size(), reinterpret_cast<LPARAM>(folder.data()));
  folder.resize(length > 0 ? static_cast<std::size_t>(length) - 1 : 0);
  return folder;
}

// The current folder while the test runs, put back afterwards.
class InFolder {
 public:
  explicit InFolder(const std::wstring& folder) {
    wchar_t previous[MAX_PATH] = L"";
    GetCurrentDirectoryW(MAX_PATH, previous);
    previous_ = previous;
    SetCurrentDirectoryW(folder.c_str());
  }
  ~InFolder() { SetCurrentDirectoryW(previous_.c_str()); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  std::wstring previous_;
};

TEST(PickerFolderTest, WithNoFileChosenThePickerStartsInTheCurrentFolderNotWhereTheLastOneWasLeft) {
  TempFolder elsewhere;
  TempFolder current;
  const std::wstring picked = elsewhere.MakeFile(L"picked.log");
  win32::Win32Host host("setup");

  // An earlier run of the picker, left in another folder.
  toolkit::OpenDialog first{.title = "first", .filter = "All Files (*.*)|*.*", .options = {}, .fileName = {}};
  {
    ModalAnswers answers({{IsFileDialog, [&](HWND picker) {
                             SetWindowTextW(GetDlgItem(picker, cmb13) ? GetDlgItem(picker, cmb13)
                                                                      : GetDlgItem(picker, edt1),
                                            picked.c_str());
                             ClickAt(CentreOf(GetDlgItem(picker, IDOK)));
                           }}});
    ASSERT_EQ(host.RunOpenDialog(first), toolkit::OpenResult::Accepted);
  }

  const InFolder in(current.Path());
  toolkit::OpenDialog fresh{
      .title = "second", .filter = "All Files (*.*)|*.*", .options = {}, .fileName = {}};
  std::wstring shown;
  ModalAnswers answers({{IsFileDialog, [&](HWND picker) {
                           shown = FolderShown(picker);
                           ClickAt(CentreOf(GetDlgItem(picker, IDCANCEL)));
                         }}});
  EXPECT_EQ(host.RunOpenDialog(fresh), toolkit::OpenResult::Cancelled);
  EXPECT_EQ(lstrcmpiW(shown.c_str(), current.Path().c_str()), 0)
      << platform::AnsiFromWide(shown).value_or("?");
}

}  // namespace
}  // namespace win32_test
