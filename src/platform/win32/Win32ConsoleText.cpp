#include "platform/win32/Win32ConsoleText.h"

#include <windows.h>

#include "platform/win32/AnsiText.h"

namespace platform {
namespace {

// Without a console of its own (output to a pipe from a detached process) the system reports
// code page 0; the OEM code page is what a console would have used.
UINT Usable(UINT codePage) {
  return codePage != 0 ? codePage : GetOEMCP();
}

}  // namespace

std::optional<std::string> Win32ConsoleText::ToRecord(std::string_view console) {
  if (console.empty()) return std::string();
  const UINT codePage = Usable(GetConsoleCP());
  const int size = static_cast<int>(console.size());
  const int length = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, console.data(), size, nullptr, 0);
  if (length <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, console.data(), size, wide.data(), length);
  return AnsiFromWide(wide);
}

std::string Win32ConsoleText::ToConsole(std::string_view record) {
  const std::wstring wide = WideFromAnsi(record);
  if (wide.empty()) return {};
  const UINT codePage = Usable(GetConsoleOutputCP());
  const int size = static_cast<int>(wide.size());
  const int length = WideCharToMultiByte(codePage, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return {};
  std::string console(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(codePage, 0, wide.data(), size, console.data(), length, nullptr, nullptr);
  return console;
}

}  // namespace platform
