// The open-file and colour dialogs behind the Host port, run for real and answered with real input.

#include <gtest/gtest.h>

#include "LogFileDialog.h"
#include "ModalAnswers.h"
#include "RealInput.h"
#include "TempFolder.h"
#include "platform/win32/AnsiText.h"
#include "win32/OpenFileDialog.h"
#include "win32/Win32Host.h"
#include "win32/WindowsApi.h"

namespace win32_test {
namespace {

using toolkit::OpenOption;

TEST(FilterList, TurnsTheFilterPairsIntoTheDialogsList) {
  using namespace std::string_literals;
  // Each part ends in a null character and one more closes the list. The `s` suffix keeps the
  // nulls inside the expected string; a plain literal would be compared only up to the first of
  // them.
  EXPECT_EQ(win32::FilterList("All Files (*.*)|*.*|Text Files (*.txt)|*.txt"),
            L"All Files (*.*)\0*.*\0Text Files (*.txt)\0*.txt\0\0"s);
  // A semicolon separates patterns within one filter and is passed on unchanged.
  EXPECT_EQ(win32::FilterList("Sounds|*.wav;*.WAV"), L"Sounds\0*.wav;*.WAV\0\0"s);
  // A description without a pattern is dropped: of the three parts only the first two form a pair.
  EXPECT_EQ(win32::FilterList("Unpaired|*.a|Tail"), L"Unpaired\0*.a\0\0"s);
  // An empty filter still gives the closing null, so the result has length 1 and not 0.
  EXPECT_EQ(win32::FilterList(""), L"\0"s);
}

TEST(OpenFileFlags, MapsEachOptionOntoItsFlagAndNeverChangesTheCurrentDirectoryOrTheRecentList) {
  const std::pair<OpenOption, DWORD> mapping[] = {{OpenOption::HideReadOnly, OFN_HIDEREADONLY},
                                                  {OpenOption::PathMustExist, OFN_PATHMUSTEXIST},
                                                  {OpenOption::FileMustExist, OFN_FILEMUSTEXIST},
                                                  {OpenOption::CreatePrompt, OFN_CREATEPROMPT},
                                                  {OpenOption::NoNetworkButton, OFN_NONETWORKBUTTON}};
  const DWORD always = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_DONTADDTORECENT;
  // With no options just the fixed flags remain. Comparing whole values, here and in the loop,
  // also catches a flag that was set without being asked for.
  EXPECT_EQ(win32::OpenFileFlags({}), always);
  for (const auto& [option, flag] : mapping) EXPECT_EQ(win32::OpenFileFlags({option}), always | flag);
}

// cmb1 is the list of file types, which a message box lacks. A prompt opened over the picker is
// therefore left to the step meant for it.
bool IsFileDialog(HWND modal) {
  return GetDlgItem(modal, cmb1) != nullptr;
}

// The name field is a combo box in some forms of the dialog and a plain edit in others, so the
// edit is the fallback.
HWND FileNameField(HWND picker) {
  const HWND field = GetDlgItem(picker, cmb13);
  return field != nullptr ? field : GetDlgItem(picker, edt1);
}

ModalAnswers::Step OnFileDialog(std::function<void(HWND)> act) {
  return {IsFileDialog, std::move(act)};
}

// Types the path into the name field and clicks the dialog's Open button.
void ChooseFile(HWND picker, const std::wstring& path) {
  // Setting the text instead of pressing keys lets through characters that the keyboard layout has
  // no key for, such as the one in the code page test below.
  SetWindowTextW(FileNameField(picker), path.c_str());
  ClickAt(CentreOf(GetDlgItem(picker, IDOK)));
}

void Cancel(HWND picker) {
  ClickAt(CentreOf(GetDlgItem(picker, IDCANCEL)));
}

std::string Ansi(const std::wstring& text) {
  // A question mark cannot occur in a Windows file name, so text that failed to convert does not
  // match a real path by chance.
  return platform::AnsiFromWide(text).value_or("?");
}

class OpenFileDialogTest : public ::testing::Test {
 protected:
  TempFolder folder_;
  win32::Win32Host host_{"setup"};
  toolkit::OpenDialog dialog_ = views_test::LogFileDialog();
};

TEST_F(OpenFileDialogTest, OffersTheKeptFileAndFilterAndKeepsTheNewChoice) {
  const std::wstring old = folder_.MakeFile(L"old.log");
  const std::wstring chosen = folder_.MakeFile(L"chosen.wr");
  dialog_.fileName = Ansi(old);
  // Index 2 is the text filter, which the list box reports as selection 1 because it counts from
  // 0. One Down moves to the log filter, so 3 is expected back.
  dialog_.filterIndex = 2;
  std::wstring title, offeredFile;
  // Starts at a value that no selection has, so a picker that was never reached cannot pass for
  // one offering the first filter.
  LRESULT offeredFilter = -1;
  ModalAnswers answers({OnFileDialog([&](HWND picker) {
    wchar_t text[256] = L"";
    GetWindowTextW(picker, text, 256);
    title = text;
    offeredFile = TextOf(FileNameField(picker));
    const HWND filters = GetDlgItem(picker, cmb1);
    offeredFilter = SendMessageW(filters, CB_GETCURSEL, 0, 0);
    // The next filter down the list, chosen from the keyboard.
    ClickAt(CentreOf(filters));
    // The click has opened the list, so Down moves the selection by one and Enter takes it and
    // closes the list.
    Stroke(VK_DOWN);
    Stroke(VK_RETURN);
    ChooseFile(picker, chosen);
  })});

  ASSERT_EQ(host_.RunOpenDialog(dialog_), toolkit::OpenResult::Accepted);
  EXPECT_EQ(title, L"ZOK log file selection");
  EXPECT_EQ(offeredFilter, 1);
  // Only the name is searched for, so it does not matter whether the field shows the folder as
  // well.
  EXPECT_NE(offeredFile.find(L"old.log"), std::wstring::npos)
      << std::string(offeredFile.begin(), offeredFile.end());
  EXPECT_EQ(dialog_.filterIndex, 3);
  EXPECT_EQ(dialog_.fileName, Ansi(chosen));
}

TEST_F(OpenFileDialogTest, ANewFileIsTakenOnlyAfterTheUserAgreesAndIsNeverCreated) {
  // This is only a path. Nothing exists there, which is what makes the picker ask.
  const std::wstring fresh = folder_.File(L"new.log");
  // Answering No leads back to the same picker, so the file has to be chosen again before Yes can
  // end the call: four steps for one RunOpenDialog.
  ModalAnswers answers(
      {OnFileDialog([&](HWND picker) { ChooseFile(picker, fresh); }), AnswerBox(ClickOn(L"&No")),
       OnFileDialog([&](HWND picker) { ChooseFile(picker, fresh); }), AnswerBox(ClickOn(L"&Yes"))});
  ASSERT_EQ(host_.RunOpenDialog(dialog_), toolkit::OpenResult::Accepted);
  EXPECT_TRUE(answers.AllAnswered());
  EXPECT_EQ(dialog_.fileName, Ansi(fresh));
  // The picker hands back a name and no more; even after Yes there must be no file at that path.
  EXPECT_EQ(GetFileAttributesW(fresh.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(OpenFileDialogTest, AFolderThatDoesNotExistIsRefused) {
  // After the refusal is confirmed the picker is still open, so a third step has to cancel it or
  // the call would not return.
  ModalAnswers answers(
      {OnFileDialog([&](HWND picker) { ChooseFile(picker, folder_.File(L"none\\new.log")); }),
       AnswerBox(ClickOn(L"OK")), OnFileDialog(Cancel)});
  EXPECT_EQ(host_.RunOpenDialog(dialog_), toolkit::OpenResult::Cancelled);
  EXPECT_TRUE(answers.AllAnswered());
  EXPECT_TRUE(dialog_.fileName.empty());
}

TEST_F(OpenFileDialogTest, ACancelledDialogKeepsWhatWasThere) {
  dialog_.fileName = Ansi(folder_.MakeFile(L"kept.log"));
  dialog_.filterIndex = 2;
  // Copied beforehand, because RunOpenDialog works on dialog_ itself.
  const toolkit::OpenDialog before = dialog_;
  ModalAnswers answers({OnFileDialog(Cancel)});
  EXPECT_EQ(host_.RunOpenDialog(dialog_), toolkit::OpenResult::Cancelled);
  EXPECT_EQ(dialog_.fileName, before.fileName);
  EXPECT_EQ(dialog_.filterIndex, before.filterIndex);
}

// The record holds paths in the ANSI code page, which has no exact form for every file name.
TEST_F(OpenFileDialogTest, APathTheCodePageCannotHoldIsReportedAndNotTaken) {
  // Starting from a name that is not empty makes both mistakes visible: taking over a converted
  // path, and clearing the old one.
  dialog_.fileName = Ansi(folder_.MakeFile(L"kept.log"));
  const toolkit::OpenDialog before = dialog_;
  const std::wstring chosen = folder_.MakeFile(L"\u0100.log");  // no best fit: not "A.log"
  ModalAnswers answers({OnFileDialog([&](HWND picker) { ChooseFile(picker, chosen); })});
  EXPECT_EQ(host_.RunOpenDialog(dialog_), toolkit::OpenResult::PathNotRepresentable);
  EXPECT_EQ(dialog_.fileName, before.fileName);
  EXPECT_EQ(dialog_.filterIndex, before.filterIndex);
}

// The home-page command looks for its shortcut in the current directory, so a pick must not move it.
TEST_F(OpenFileDialogTest, APickLeavesTheCurrentDirectoryAsItWas) {
  wchar_t before[MAX_PATH] = L"";
  GetCurrentDirectoryW(MAX_PATH, before);
  // If the test already ran in that folder, a picker that moved there would go unnoticed.
  ASSERT_NE(std::wstring(before), folder_.Path());
  const std::wstring chosen = folder_.MakeFile(L"elsewhere.log");
  ModalAnswers answers({OnFileDialog([&](HWND picker) { ChooseFile(picker, chosen); })});
  ASSERT_EQ(host_.RunOpenDialog(dialog_), toolkit::OpenResult::Accepted);
  wchar_t after[MAX_PATH] = L"";
  GetCurrentDirectoryW(MAX_PATH, after);
  EXPECT_EQ(std::wstring(after), std::wstring(before));
}

// --- the colour dialog ---

bool IsColorDialog(HWND modal) {
  return GetDlgItem(modal, COLOR_BOX1) != nullptr;
}

ModalAnswers::Step OnColorDialog(std::function<void(HWND)> act) {
  return {IsColorDialog, std::move(act)};
}

// The colour the dialog holds, as its red, green and blue fields show it.
COLORREF ShownColor(HWND picker) {
  const auto channel = [picker](int id) {
    // A field that is empty or holds no number reads as 0, so a colour that is still being typed
    // gives a different value and not an error.
    return static_cast<BYTE>(GetDlgItemInt(picker, id, nullptr, FALSE));
  };
  return RGB(channel(COLOR_RED), channel(COLOR_GREEN), channel(COLOR_BLUE));
}

// A click on the first of the basic colours, top left.
void ClickFirstBasicColor(HWND picker) {
  RECT box;
  GetWindowRect(GetDlgItem(picker, COLOR_BOX1), &box);
  // The basic colours form a grid of 8 columns and 6 rows. A sixteenth of the width and a twelfth
  // of the height are half a cell each, which is the middle of the first cell: for a 160 by 120
  // box, 10 right and 10 down.
  ClickAt({box.left + (box.right - box.left) / 16, box.top + (box.bottom - box.top) / 12});
}

// Opens the custom part of the dialog, types a colour into its red, green and blue fields, adds it to
// the custom colours and closes the dialog with the button given: one step for each, each waiting
// until the dialog shows what the one before did.
std::vector<ModalAnswers::Step> AddCustomColorAndClose(COLORREF color, int closingButton) {
  const auto typeChannel = [](HWND picker, int id, BYTE value) {
    ClickAt(CentreOf(GetDlgItem(picker, id)));
    Stroke(VK_END);
    // A channel has at most three digits, 255 being the highest, so three Backspaces from the end
    // clear the field whatever it held.
    for (int i = 0; i < 3; ++i) Stroke(VK_BACK);
    TypeKeys(std::to_wstring(value));
  };
  // For RGB(1, 2, 3) the last step matches only when the fields read 1, 2 and 3 together, so a
  // half-typed colour is never added.
  return {
      OnColorDialog([](HWND picker) { ClickAt(CentreOf(GetDlgItem(picker, COLOR_MIX))); }),
      {[](HWND modal) { return IsColorDialog(modal) && IsWindowVisible(GetDlgItem(modal, COLOR_ADD)); },
       [color, typeChannel](HWND picker) {
         typeChannel(picker, COLOR_RED, GetRValue(color));
         typeChannel(picker, COLOR_GREEN, GetGValue(color));
         typeChannel(picker, COLOR_BLUE, GetBValue(color));
       }},
      {[color](HWND modal) { return IsColorDialog(modal) && ShownColor(modal) == color; },
       [closingButton](HWND picker) {
         // The order matters: the colour has to be among the dialog's custom colours before the
         // closing button decides whether they are kept.
         ClickAt(CentreOf(GetDlgItem(picker, COLOR_ADD)));
         ClickAt(CentreOf(GetDlgItem(picker, closingButton)));
       }},
  };
}

TEST(ColorDialog, PreselectsTheKeptColorAndKeepsAConfirmedOne) {
  win32::Win32Host host("setup");
  toolkit::ColorDialog dialog{.color = 0x00FF00};  // green, red in the lowest byte
  COLORREF preselected = 0;
  ModalAnswers confirm({OnColorDialog([&](HWND picker) {
    // Read before the click below, which changes the fields.
    preselected = ShownColor(picker);
    ClickFirstBasicColor(picker);
    ClickAt(CentreOf(GetDlgItem(picker, IDOK)));
  })});
  ASSERT_TRUE(host.RunColorDialog(dialog));
  EXPECT_EQ(preselected, RGB(0, 0xFF, 0));
  const std::uint32_t chosen = dialog.color;
  // Only a change away from green is asked for, so the test does not depend on which colour comes
  // first in the grid.
  EXPECT_NE(chosen, 0x00FF00u);

  // The first set of answers is still alive but has no step left, so its timer does nothing during
  // this second dialog.
  ModalAnswers cancel({OnColorDialog([](HWND picker) {
    ClickFirstBasicColor(picker);
    ClickAt(CentreOf(GetDlgItem(picker, IDCANCEL)));
  })});
  EXPECT_FALSE(host.RunColorDialog(dialog));
  EXPECT_EQ(dialog.color, chosen);
}

TEST(ColorDialog, KeepsCustomColorsOnlyFromADialogClosedWithOk) {
  win32::Win32Host host("setup");
  toolkit::ColorDialog dialog;
  const auto before = host.CustomColors();
  // The colour is added inside the dialog in both runs and only the closing button differs, so the
  // host must wait for the outcome before it keeps the list.
  ModalAnswers cancelled(AddCustomColorAndClose(RGB(1, 2, 3), IDCANCEL));
  EXPECT_FALSE(host.RunColorDialog(dialog));
  EXPECT_TRUE(cancelled.AllAnswered());
  EXPECT_EQ(host.CustomColors(), before);

  ModalAnswers confirmed(AddCustomColorAndClose(RGB(1, 2, 3), IDOK));
  EXPECT_TRUE(host.RunColorDialog(dialog));
  EXPECT_TRUE(confirmed.AllAnswered());
  // The first colour added goes into the first custom slot.
  EXPECT_EQ(host.CustomColors()[0], RGB(1, 2, 3));
}

}  // namespace
}  // namespace win32_test
