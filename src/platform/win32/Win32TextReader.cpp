#include "platform/win32/Win32TextReader.h"

#include <windows.h>

#include "platform/win32/AnsiText.h"
#include "platform/win32/SystemErrorText.h"

namespace platform {

namespace {

TextRead Failed() {
  return {TextRead::Outcome::Failed, {}, SystemErrorText(GetLastError())};
}

// To the end, or until the byte after the limit arrives. A pipe whose writer has gone reports a
// broken pipe: that is its end, not a failure.
TextRead ReadAll(HANDLE source, std::size_t limit) {
  TextRead read;
  char chunk[65536];
  for (;;) {
    DWORD count = 0;
    if (!::ReadFile(source, chunk, sizeof chunk, &count, nullptr)) {
      if (GetLastError() == ERROR_BROKEN_PIPE) return read;
      return Failed();
    }
    if (count == 0) return read;
    if (count > limit - read.text.size()) return {TextRead::Outcome::TooLarge, {}, {}};
    read.text.append(chunk, count);
  }
}

// Typed into a console: read as its characters, never in the console's code page, and sent on as
// UTF-8. A line that starts with Ctrl+Z ends the text, as it does for the system's own commands.
TextRead ReadTyped(HANDLE console, std::size_t limit) {
  std::wstring typed;
  wchar_t chunk[4096];
  for (;;) {
    DWORD count = 0;
    if (!ReadConsoleW(console, chunk, sizeof chunk / sizeof chunk[0], &count, nullptr)) return Failed();
    if (count == 0) break;
    const std::size_t lineStart = typed.empty() || typed.back() == L'\n' ? typed.size() : std::wstring::npos;
    typed.append(chunk, count);
    if (lineStart != std::wstring::npos && typed[lineStart] == L'\x1A') {
      typed.resize(lineStart);
      break;
    }
    if (typed.size() > limit) return {TextRead::Outcome::TooLarge, {}, {}};
  }
  TextRead read;
  if (typed.empty()) return read;
  const int size = static_cast<int>(typed.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, typed.data(), size, nullptr, 0, nullptr, nullptr);
  read.text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
  WideCharToMultiByte(CP_UTF8, 0, typed.data(), size, read.text.data(), length, nullptr, nullptr);
  if (read.text.size() > limit) return {TextRead::Outcome::TooLarge, {}, {}};
  return read;
}

}  // namespace

TextRead Win32TextReader::ReadFile(const std::string& path, std::size_t limit) {
  const std::wstring wide = WideFromAnsi(path);
  // Opening a folder fails with "access denied", which would hide what is wrong.
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    return {TextRead::Outcome::NotARegularFile, {}, {}};
  const HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return Failed();
  TextRead read;
  LARGE_INTEGER size{};
  if (GetFileType(file) != FILE_TYPE_DISK) {
    read.outcome = TextRead::Outcome::NotARegularFile;
  } else if (!GetFileSizeEx(file, &size)) {
    read = Failed();
  } else if (static_cast<unsigned long long>(size.QuadPart) > limit) {
    read.outcome = TextRead::Outcome::TooLarge;
  } else {
    read = ReadAll(file, limit);
  }
  CloseHandle(file);
  return read;
}

TextRead Win32TextReader::ReadStandardInput(std::size_t limit) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  if (input == INVALID_HANDLE_VALUE) return Failed();
  if (input == nullptr) return {};  // no standard input at all: an empty text
  DWORD mode = 0;
  if (GetConsoleMode(input, &mode)) return ReadTyped(input, limit);
  return ReadAll(input, limit);
}

}  // namespace platform
