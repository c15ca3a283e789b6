#include "platform/ApplicationTitle.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace platform {

namespace {

#ifdef _WIN32
// The name is in the ANSI code page: the system lowers every letter that the code page holds,
// and a double-byte first character is skipped whole.
void LowerAfterFirst(std::string& title) {
  if (title.empty()) return;
  char* const rest = CharNextA(title.c_str());
  const char* const end = title.c_str() + title.size();
  if (rest < end) CharLowerBuffA(rest, static_cast<DWORD>(end - rest));
}
#else
// ASCII only: the name's bytes may be UTF-8, whose multi-byte sequences must stay intact.
void LowerAfterFirst(std::string& title) {
  for (std::size_t i = 1; i < title.size(); ++i) {
    if (title[i] >= 'A' && title[i] <= 'Z') title[i] = static_cast<char>(title[i] - 'A' + 'a');
  }
}
#endif

}  // namespace

std::string ApplicationTitle(std::string_view executablePath) {
  std::string_view name = executablePath.substr(executablePath.find_last_of('/') + 1);
  name = name.substr(0, name.find('.'));
  std::string title(name);
  LowerAfterFirst(title);
  return title;
}

}  // namespace platform
