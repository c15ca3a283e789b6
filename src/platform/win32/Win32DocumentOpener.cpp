#include "platform/win32/Win32DocumentOpener.h"

#include <windows.h>

#include "platform/win32/AnsiText.h"
#include "platform/win32/SystemFunction.h"

namespace platform {

// The shell's and COM's libraries are loaded only when the home page is opened.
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
