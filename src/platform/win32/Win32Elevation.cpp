#include "platform/win32/Win32Elevation.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/win32/AnsiText.h"
#include "platform/win32/ModulePath.h"
#include "platform/win32/SystemFunction.h"

namespace platform {

namespace {

// Whether the file at a wide path can be opened with these rights, sharing what the settings
// storage shares; the error otherwise.
DWORD OpenError(const std::wstring& path, DWORD access) {
  const HANDLE handle = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return GetLastError();
  CloseHandle(handle);
  return ERROR_SUCCESS;
}

// Before Vista a token knows no elevation: an administrator's account has the rights itself.
bool InAdministratorsGroup() {
  SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
  PSID administrators = nullptr;
  if (!AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0,
                                0, 0, 0, 0, &administrators))
    return false;
  BOOL member = FALSE;
  if (!CheckTokenMembership(nullptr, administrators, &member)) member = FALSE;
  FreeSid(administrators);
  return member != FALSE;
}

}  // namespace

bool Win32Elevation::RunsAsAdministrator() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
  TOKEN_ELEVATION elevation{};
  DWORD size = 0;
  const bool known =
      GetTokenInformation(token, TokenElevation, &elevation, sizeof(elevation), &size) != FALSE;
  CloseHandle(token);
  return known ? elevation.TokenIsElevated != 0 : InAdministratorsGroup();
}

bool Win32Elevation::WritingDeniedToThisUser(const std::string& path) {
  // A folder whose name the code page cannot hold comes with '?' in it, which names no file: no
  // question there, and the load's own boxes follow.
  std::wstring wide = WideFromAnsi(path);
  std::replace(wide.begin(), wide.end(), L'/', L'\\');
  // The read-only attribute keeps an administrator out as well; a folder is no settings file.
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES ||
      (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0)
    return false;
  // A file held by a program that does not share it fails with a sharing violation instead.
  return OpenError(wide, GENERIC_READ | GENERIC_WRITE) == ERROR_ACCESS_DENIED &&
         OpenError(wide, GENERIC_READ) == ERROR_SUCCESS;
}

bool Win32Elevation::RestartAsAdministrator() {
  // The shell's library costs start-up time and memory; only this restart needs it.
  const auto execute = SystemFunction<decltype(ShellExecuteExW)>(L"shell32.dll", "ShellExecuteExW");
  const std::wstring program = ModulePath();
  if (execute == nullptr || program.empty()) return false;
  // An elevated program starts in the system's folder unless it is told otherwise.
  std::wstring folder(GetCurrentDirectoryW(0, nullptr), L'\0');
  folder.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));

  SHELLEXECUTEINFOW request{};
  request.cbSize = sizeof(request);
  // No error box of the shell's: a failure goes on to the program's own boxes.
  request.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
  request.lpVerb = L"runas";
  request.lpFile = program.c_str();
  request.lpDirectory = folder.empty() ? nullptr : folder.c_str();
  request.nShow = SW_SHOWNORMAL;
  return execute(&request) != FALSE;
}

}  // namespace platform
