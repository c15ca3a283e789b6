#include "platform/ApplicationTitle.h"

namespace platform {

namespace {

// ASCII only: the name's bytes may be UTF-8, whose multi-byte sequences must stay intact.
char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string ApplicationTitle(std::string_view executablePath) {
  std::string_view name = executablePath.substr(executablePath.find_last_of('/') + 1);
  name = name.substr(0, name.find('.'));
  std::string title(name);
  for (std::size_t i = 1; i < title.size(); ++i) title[i] = AsciiLower(title[i]);
  return title;
}

}  // namespace platform
