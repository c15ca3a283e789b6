#include "platform/win32/AnsiText.h"

#include <windows.h>

namespace platform {

namespace {

// WC_ERR_INVALID_CHARS, which the headers hide when building for XP: only a UTF-8 code page asks
// for it, and XP has none.
constexpr DWORD kRefuseInvalidCharacters = 0x80;

// The text in the code page, never with best-fit substitutes. `unheld` stands for each character
// the code page lacks; without it, such a text is refused.
std::optional<std::string> CodePageText(std::wstring_view wide, const char* unheld) {
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  // A system whose code page is UTF-8 can hold every character, but takes neither the best-fit
  // flag nor a default character nor the used-default question; where a text may be refused, it
  // refuses broken UTF-16 instead.
  const bool utf8 = GetACP() == CP_UTF8;
  const DWORD flags = !utf8 ? WC_NO_BEST_FIT_CHARS : unheld == nullptr ? kRefuseInvalidCharacters : 0;
  const char* const defaultCharacter = utf8 ? nullptr : unheld;
  BOOL usedDefault = FALSE;
  BOOL* const usedDefaultQuestion = utf8 || unheld != nullptr ? nullptr : &usedDefault;
  const int length = WideCharToMultiByte(CP_ACP, flags, wide.data(), size, nullptr, 0, defaultCharacter,
                                         usedDefaultQuestion);
  if (length <= 0 || usedDefault) return std::nullopt;
  std::string ansi(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, flags, wide.data(), size, ansi.data(), length, defaultCharacter, nullptr);
  return ansi;
}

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
  return CodePageText(wide, nullptr);
}

std::string AnsiShownFromWide(std::wstring_view wide) {
  return CodePageText(wide, "?").value_or(std::string());
}

}  // namespace platform
