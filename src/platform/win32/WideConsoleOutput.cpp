#include "platform/win32/WideConsoleOutput.h"

#include <windows.h>

#include <cerrno>
#include <ostream>

namespace platform {
namespace {

// How many bytes at the end of `text` begin a UTF-8 character that has not arrived whole.
std::size_t CutCharacterBytes(const std::string& text) {
  for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    const auto byte = static_cast<unsigned char>(text[text.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? back : 0;
  }
  return 0;
}

}  // namespace

WideConsoleOutput::WideConsoleOutput(unsigned long which, std::ostream& stream) : stream_(stream) {
  const HANDLE handle = GetStdHandle(which);
  DWORD mode = 0;
  if (handle == INVALID_HANDLE_VALUE || handle == nullptr || !GetConsoleMode(handle, &mode)) return;
  console_ = handle;
  replaced_ = stream_.rdbuf(this);
}

WideConsoleOutput::~WideConsoleOutput() {
  if (replaced_ == nullptr) return;
  sync();
  stream_.rdbuf(replaced_);
}

WideConsoleOutput::int_type WideConsoleOutput::overflow(int_type character) {
  if (!traits_type::eq_int_type(character, traits_type::eof()))
    pending_.push_back(traits_type::to_char_type(character));
  return traits_type::not_eof(character);
}

std::streamsize WideConsoleOutput::xsputn(const char* text, std::streamsize count) {
  pending_.append(text, static_cast<std::size_t>(count));
  return count;
}

int WideConsoleOutput::sync() {
  const std::size_t whole = pending_.size() - CutCharacterBytes(pending_);
  if (whole == 0) return 0;
  const int size = static_cast<int>(whole);
  const int length = MultiByteToWideChar(CP_UTF8, 0, pending_.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, pending_.data(), size, wide.data(), length);
  pending_.erase(0, whole);
  for (std::size_t done = 0; done < wide.size();) {
    DWORD written = 0;
    const auto rest = static_cast<DWORD>(wide.size() - done);
    if (!WriteConsoleW(console_, wide.data() + done, rest, &written, nullptr) || written == 0) {
      // The command reads the reason of a failed write from errno, as the C library leaves it.
      errno = EIO;
      return -1;
    }
    done += written;
  }
  return 0;
}

}  // namespace platform
