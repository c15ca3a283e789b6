/*
 * Turns the toolkit's description of an open request into an OPENFILENAMEW, runs the picker and
 * stores an accepted choice back. Text is widened from the ANSI code page on the way in and the
 * chosen path is narrowed on the way out, which can fail. The strings and buffers that the
 * structure points to are locals of RunOpenFileDialog and so outlive the picker.
 */
#include "win32/OpenFileDialog.h"

#include <optional>
#include <vector>

#include "platform/win32/AnsiText.h"
#include "win32/CommonDialogs.h"

namespace win32 {
namespace {

using toolkit::OpenOption;

// Room for the longest path Windows takes.
constexpr std::size_t kPathRoom = 32768;

}  // namespace

std::wstring FilterList(std::string_view filter) {
  std::vector<std::string_view> parts;
  // Empty parts are kept, so pairs stay aligned, and even an empty filter yields one part.
  for (std::size_t at = 0;;) {
    const std::size_t bar = filter.find('|', at);
    parts.push_back(filter.substr(at, bar == std::string_view::npos ? std::string_view::npos : bar - at));
    if (bar == std::string_view::npos) break;
    at = bar + 1;
  }
  std::wstring list;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    list += platform::WideFromAnsi(parts[i]);
    list += L'\0';
    list += platform::WideFromAnsi(parts[i + 1]);
    list += L'\0';
  }
  // With no complete pair this NUL is the whole list; its size of 1 tells RunOpenFileDialog to
  // pass no filter.
  list += L'\0';
  return list;
}

DWORD OpenFileFlags(const std::set<OpenOption>& options) {
  // The picker changes neither the current folder nor the user's list of recent documents.
  DWORD flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_DONTADDTORECENT;
  for (const OpenOption option : options) {
    switch (option) {
      case OpenOption::HideReadOnly:
        flags |= OFN_HIDEREADONLY;
        break;
      case OpenOption::PathMustExist:
        flags |= OFN_PATHMUSTEXIST;
        break;
      case OpenOption::FileMustExist:
        flags |= OFN_FILEMUSTEXIST;
        break;
      case OpenOption::CreatePrompt:
        flags |= OFN_CREATEPROMPT;
        break;
      case OpenOption::NoNetworkButton:
        flags |= OFN_NONETWORKBUTTON;
        break;
    }
  }
  return flags;
}

toolkit::OpenResult RunOpenFileDialog(HWND owner, toolkit::OpenDialog& dialog) {
  const std::wstring title = platform::WideFromAnsi(dialog.title);
  const std::wstring filters = FilterList(dialog.filter);
  std::wstring file = platform::WideFromAnsi(dialog.fileName);
  // The picker writes the chosen path over the offered name, hence the large buffer; the extra
  // character keeps a longer name NUL-terminated.
  file.resize(std::max(kPathRoom, file.size() + 1), L'\0');

  OPENFILENAMEW picker{};
  picker.lStructSize = sizeof(picker);
  picker.hwndOwner = owner;
  picker.lpstrFilter = filters.size() > 1 ? filters.c_str() : nullptr;
  // Filters count from 1; a negative index would become a huge DWORD, so it is passed as 0.
  picker.nFilterIndex = static_cast<DWORD>(std::max(dialog.filterIndex, 0));
  picker.lpstrFile = file.data();
  picker.nMaxFile = static_cast<DWORD>(file.size());
  picker.lpstrTitle = title.c_str();
  // With no file offered the system would open where an earlier run of the program left its picker;
  // this run starts in the current folder instead.
  std::wstring currentFolder(kPathRoom, L'\0');
  if (dialog.fileName.empty()) {
    // The returned length trims the buffer to the path; a failure returns 0 and leaves no initial
    // folder set.
    currentFolder.resize(
        GetCurrentDirectoryW(static_cast<DWORD>(currentFolder.size()), currentFolder.data()));
    if (!currentFolder.empty()) picker.lpstrInitialDir = currentFolder.c_str();
  }
  picker.Flags = OpenFileFlags(dialog.options);
  if (!RunGetOpenFileName(picker)) return toolkit::OpenResult::Cancelled;

  // The buffer keeps its full length, so c_str() is what ends the path at its first NUL.
  const std::optional<std::string> chosen = platform::AnsiFromWide(file.c_str());
  if (!chosen) return toolkit::OpenResult::PathNotRepresentable;
  dialog.fileName = *chosen;
  dialog.filterIndex = static_cast<int>(picker.nFilterIndex);
  return toolkit::OpenResult::Accepted;
}

}  // namespace win32
