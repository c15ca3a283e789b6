#include "platform/win32/CodePageLetters.h"

#include <windows.h>

namespace platform {

void LowerCodePageAfterFirst(std::string& name) {
  if (name.empty()) return;
  char* const rest = CharNextA(name.c_str());
  const char* const end = name.c_str() + name.size();
  if (rest < end) CharLowerBuffA(rest, static_cast<DWORD>(end - rest));
}

}  // namespace platform
