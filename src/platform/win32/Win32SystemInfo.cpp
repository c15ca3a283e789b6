#include "platform/win32/Win32SystemInfo.h"

#include <windows.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "platform/win32/AnsiText.h"

namespace platform {

namespace {

std::uint32_t ClampedBytes(std::uint64_t bytes) {
  return static_cast<std::uint32_t>(
      std::min<std::uint64_t>(bytes, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

MemoryStatus MemoryStatusFromTotals(std::uint64_t totalPhys, std::uint64_t totalPageFile) {
  return MemoryStatus{ClampedBytes(totalPhys), ClampedBytes(totalPageFile)};
}

char SeparatorFromLocaleText(std::wstring_view separator) {
  if (separator.empty()) return '.';
  const std::optional<std::string> ansi = AnsiFromWide(separator.substr(0, 1));
  // One character may need several bytes: under a UTF-8 code page U+066B takes two, so the result
  // is '.'.
  return ansi && ansi->size() == 1 ? (*ansi)[0] : '.';
}

std::optional<MemoryStatus> Win32SystemInfo::GlobalMemoryStatus() {
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  if (!GlobalMemoryStatusEx(&status)) return std::nullopt;
  return MemoryStatusFromTotals(status.ullTotalPhys, status.ullTotalPageFile);
}

char Win32SystemInfo::DecimalSeparator() {
  // The locale allows at most three characters and the terminating NUL.
  wchar_t separator[4] = {};
  const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4);
  // The length counts the NUL and is 0 on failure; the view made from the buffer ends before the
  // NUL.
  return length > 0 ? SeparatorFromLocaleText(separator) : '.';
}

}  // namespace platform
