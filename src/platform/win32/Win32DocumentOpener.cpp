#include "platform/win32/Win32DocumentOpener.h"

#include <windows.h>

#include "platform/win32/AnsiText.h"

namespace platform {

namespace {

// A function of a system library, loaded on first use: the shell's and COM's libraries cost
// start-up time and memory, and only the home page needs them. Both are known DLLs, which Windows
// always takes from its own folder.
template <class Function>
Function* SystemFunction(const wchar_t* library, const char* name) {
  const HMODULE module = LoadLibraryW(library);
  if (module == nullptr) return nullptr;
  // GetProcAddress hands out a generic function pointer; the caller names the real type.
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace

void Win32DocumentOpener::OpenDocument(const std::string& path) {
  const auto execute = SystemFunction<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
  const auto initialize = SystemFunction<decltype(CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
  const auto uninitialize = SystemFunction<decltype(CoUninitialize)>(L"ole32.dll", "CoUninitialize");
  if (execute == nullptr) return;
  // Shell extensions that handle a document may need COM on the calling thread.
  const bool withCom = initialize != nullptr && uninitialize != nullptr &&
                       SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
  execute(nullptr, L"open", WideFromAnsi(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  if (withCom) uninitialize();
}

}  // namespace platform
