#include "platform/win32/Win32DocumentOpener.h"

#include <windows.h>

#include "platform/win32/AnsiText.h"

namespace platform {

void Win32DocumentOpener::OpenDocument(const std::string& path) {
  // Shell extensions that handle a document may need COM on the calling thread.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  ShellExecuteW(nullptr, L"open", WideFromAnsi(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  if (SUCCEEDED(com)) CoUninitialize();
}

}  // namespace platform
