// On Windows the calls under the real file access and memory query are the kernel's exports that
// the test program imports: their entries in its import table are pointed at the functions here,
// which pass each call on unless it is the one armed.

#include <windows.h>

#include <cstring>
#include <cwchar>

#include "FaultPlan.h"
#include "SystemCallFaults.h"

namespace syscall_faults {
namespace {

constexpr DWORD kPart = 100;

HANDLE settingsHandle = INVALID_HANDLE_VALUE;
HANDLE textHandle = INVALID_HANDLE_VALUE;

// Points this program's import of `name` from kernel32 at `hook`; the function it imported before.
template <typename Function>
Function* Hook(const char* name, Function* hook) {
  auto* const base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  const auto* const dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  const auto* const headers = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       library->Name != 0; ++library) {
    if (lstrcmpiA(reinterpret_cast<char*>(base + library->Name), "kernel32.dll") != 0) continue;
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
    auto* entries = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++entries) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* const imported = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(imported->Name), name) != 0) continue;
      auto* const before = reinterpret_cast<Function*>(entries->u1.Function);
      DWORD protection = 0;
      VirtualProtect(&entries->u1.Function, sizeof entries->u1.Function, PAGE_READWRITE, &protection);
      entries->u1.Function = reinterpret_cast<ULONG_PTR>(hook);
      VirtualProtect(&entries->u1.Function, sizeof entries->u1.Function, protection, &protection);
      return before;
    }
  }
  return nullptr;
}

bool EndsWith(const wchar_t* path, const wchar_t* end) {
  const std::size_t length = std::wcslen(path);
  const std::size_t endLength = std::wcslen(end);
  return length >= endLength && lstrcmpiW(path + length - endLength, end) == 0;
}

bool IsSettingsPath(const wchar_t* path) {
  return lstrcmpiW(path, L"zok.zok") == 0 || EndsWith(path, L"\\zok.zok") || EndsWith(path, L"/zok.zok");
}

decltype(&CreateFileW) createFile;
decltype(&GetFileInformationByHandle) fileInformation;
decltype(&ReadFile) readFile;
decltype(&WriteFile) writeFile;
decltype(&CloseHandle) closeHandle;
decltype(&GlobalMemoryStatusEx) memoryStatus;

// A fault of a transfer: its result, or nothing to let it through (with the count cut for a part).
bool Transfer(Call call, DWORD& count, LPDWORD moved, BOOL& result) {
  if (!plan::Strikes(call)) return false;
  switch (plan::ArmedKind()) {
    case Kind::Fails:
    case Kind::Interrupted:  // Windows has no interrupted call: taken as a failure
      SetLastError(ERROR_GEN_FAILURE);
      result = FALSE;
      return true;
    case Kind::ReturnsZero:
      if (moved != nullptr) *moved = 0;
      result = TRUE;
      return true;
    case Kind::ReturnsPart:
      // The first hundred bytes of a whole record; half of a single setting's bytes.
      count = count > kPart ? kPart : count / 2;
      return false;
  }
  return false;
}

HANDLE WINAPI FaultyCreateFile(LPCWSTR path, DWORD access, DWORD sharing, LPSECURITY_ATTRIBUTES security,
                               DWORD disposition, DWORD flags, HANDLE pattern) {
  const bool settings = IsSettingsPath(path);
  if (settings && plan::Strikes(Call::Open)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  const HANDLE file = createFile(path, access, sharing, security, disposition, flags, pattern);
  if (file != INVALID_HANDLE_VALUE && settings) settingsHandle = file;
  if (file != INVALID_HANDLE_VALUE && EndsWith(path, L".txt")) textHandle = file;
  return file;
}

BOOL WINAPI FaultyFileInformation(HANDLE file, LPBY_HANDLE_FILE_INFORMATION information) {
  if (file == settingsHandle && plan::Strikes(Call::Fstat)) {
    SetLastError(ERROR_GEN_FAILURE);
    return FALSE;
  }
  return fileInformation(file, information);
}

BOOL WINAPI FaultyReadFile(HANDLE file, LPVOID buffer, DWORD count, LPDWORD moved, LPOVERLAPPED position) {
  BOOL result = FALSE;
  const bool text = file == textHandle || file == GetStdHandle(STD_INPUT_HANDLE);
  if (file == settingsHandle && Transfer(Call::Pread, count, moved, result)) return result;
  if (text && Transfer(Call::Read, count, moved, result)) return result;
  return readFile(file, buffer, count, moved, position);
}

BOOL WINAPI FaultyWriteFile(HANDLE file, LPCVOID bytes, DWORD count, LPDWORD moved, LPOVERLAPPED position) {
  BOOL result = FALSE;
  if (file == settingsHandle && Transfer(Call::Pwrite, count, moved, result)) return result;
  return writeFile(file, bytes, count, moved, position);
}

BOOL WINAPI FaultyCloseHandle(HANDLE file) {
  const bool settings = file == settingsHandle;
  if (settings) settingsHandle = INVALID_HANDLE_VALUE;
  if (file == textHandle) textHandle = INVALID_HANDLE_VALUE;
  const BOOL closed = closeHandle(file);
  if (!settings || !plan::Strikes(Call::Close)) return closed;
  // The handle is gone all the same, as it would be on Linux.
  SetLastError(ERROR_GEN_FAILURE);
  return FALSE;
}

BOOL WINAPI FaultyMemoryStatus(LPMEMORYSTATUSEX status) {
  if (plan::Strikes(Call::Sysinfo)) {
    SetLastError(ERROR_GEN_FAILURE);
    return FALSE;
  }
  return memoryStatus(status);
}

// Before any test runs.
struct Hooks {
  Hooks() {
    createFile = Hook("CreateFileW", &FaultyCreateFile);
    fileInformation = Hook("GetFileInformationByHandle", &FaultyFileInformation);
    readFile = Hook("ReadFile", &FaultyReadFile);
    writeFile = Hook("WriteFile", &FaultyWriteFile);
    closeHandle = Hook("CloseHandle", &FaultyCloseHandle);
    memoryStatus = Hook("GlobalMemoryStatusEx", &FaultyMemoryStatus);
  }
} hooks;

}  // namespace
}  // namespace syscall_faults
