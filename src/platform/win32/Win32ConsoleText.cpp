#include "platform/win32/Win32ConsoleText.h"

#include <windows.h>

#include "platform/win32/AnsiText.h"

namespace platform {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";
// What a broken character becomes, so that it is refused like any the code page lacks.
constexpr wchar_t kReplacement = 0xFFFD;

// Nothing when `flags` asks for valid text and the bytes are not.
std::optional<std::wstring> Decoded(UINT codePage, DWORD flags, std::string_view bytes) {
  if (bytes.empty()) return std::wstring();
  const int size = static_cast<int>(bytes.size());
  const int length = MultiByteToWideChar(codePage, flags, bytes.data(), size, nullptr, 0);
  if (length <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(codePage, flags, bytes.data(), size, wide.data(), length);
  return wide;
}

std::wstring Utf16(std::string_view bytes, bool bigEndian) {
  std::wstring wide;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    wide.push_back(static_cast<wchar_t>(bigEndian ? first << 8 | second : second << 8 | first));
  }
  if (bytes.size() % 2 != 0) wide.push_back(kReplacement);
  return wide;
}

std::wstring Imported(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) {
    return Decoded(CP_UTF8, 0, bytes.substr(kUtf8Mark.size())).value_or(std::wstring(1, kReplacement));
  }
  if (bytes.starts_with(kUtf16LittleMark)) return Utf16(bytes.substr(2), false);
  if (bytes.starts_with(kUtf16BigMark)) return Utf16(bytes.substr(2), true);
  if (std::optional<std::wstring> utf8 = Decoded(CP_UTF8, MB_ERR_INVALID_CHARS, bytes)) return *utf8;
  return WideFromAnsi(bytes);
}

// The first character of a line that the code page cannot hold; a surrogate pair is one character.
std::uint32_t FirstUnheld(std::wstring_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const bool pair = IS_HIGH_SURROGATE(line[i]) && i + 1 < line.size() && IS_LOW_SURROGATE(line[i + 1]);
    const std::wstring_view character = line.substr(i, pair ? 2 : 1);
    if (!AnsiFromWide(character)) {
      if (!pair) return line[i];
      return 0x10000 + ((static_cast<std::uint32_t>(line[i]) - 0xD800) << 10) +
             (static_cast<std::uint32_t>(line[i + 1]) - 0xDC00);
    }
    if (pair) ++i;
  }
  return kReplacement;
}

}  // namespace

RecordText Win32ConsoleText::ToRecord(std::string_view imported) {
  const std::wstring wide = Imported(imported);
  if (std::optional<std::string> record = AnsiFromWide(wide)) return {std::move(record)};
  // Only a refusal pays for finding where it is.
  std::size_t number = 1;
  for (std::size_t start = 0;; ++number) {
    const std::size_t end = wide.find(L'\n', start);
    const std::wstring_view line = std::wstring_view(wide).substr(start, end - start);
    if (!AnsiFromWide(line)) return {std::nullopt, number, FirstUnheld(line)};
    if (end == std::wstring::npos) return {std::nullopt, number, kReplacement};
    start = end + 1;
  }
}

std::string Win32ConsoleText::ToConsole(std::string_view record) {
  const std::wstring wide = WideFromAnsi(record);
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), length, nullptr, nullptr);
  return text;
}

}  // namespace platform
