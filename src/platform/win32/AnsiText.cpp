#include "platform/win32/AnsiText.h"

#include <windows.h>

namespace platform {

namespace {

// WC_ERR_INVALID_CHARS, which the headers hide when building for XP: only a UTF-8 code page asks
// for it, and XP has none.
constexpr DWORD kRefuseInvalidCharacters = 0x80;

}  // namespace

std::wstring WideFromAnsi(std::string_view ansi) {
  if (ansi.empty()) return {};
  const int size = static_cast<int>(ansi.size());
  const int length = MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, wide.data(), length);
  return wide;
}

std::optional<std::string> AnsiFromWide(std::wstring_view wide) {
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  // A system whose code page is UTF-8 can hold every character, but takes neither the best-fit
  // flag nor the used-default question; it refuses broken UTF-16 instead.
  const bool utf8 = GetACP() == CP_UTF8;
  const DWORD flags = utf8 ? kRefuseInvalidCharacters : WC_NO_BEST_FIT_CHARS;
  BOOL usedDefault = FALSE;
  BOOL* const usedDefaultQuestion = utf8 ? nullptr : &usedDefault;
  const int length =
      WideCharToMultiByte(CP_ACP, flags, wide.data(), size, nullptr, 0, nullptr, usedDefaultQuestion);
  if (length <= 0 || usedDefault) return std::nullopt;
  std::string ansi(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, flags, wide.data(), size, ansi.data(), length, nullptr, nullptr);
  return ansi;
}

std::string AnsiShownFromWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  // A UTF-8 code page holds every character and takes neither a flag nor a default character.
  const bool utf8 = GetACP() == CP_UTF8;
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  const char* const unheld = utf8 ? nullptr : "?";
  const int length = WideCharToMultiByte(CP_ACP, flags, wide.data(), size, nullptr, 0, unheld, nullptr);
  if (length <= 0) return {};
  std::string ansi(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, flags, wide.data(), size, ansi.data(), length, unheld, nullptr);
  return ansi;
}

}  // namespace platform
