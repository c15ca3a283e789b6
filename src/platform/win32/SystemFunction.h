#pragma once

#include <windows.h>

namespace platform {

// A function of a system library, loaded on first use, for what costs start-up time and memory or
// is newer than the oldest Windows the program runs on. Null when the system lacks it. Only for
// known DLLs, which Windows always takes from its own folder.
template <class Function>
Function* SystemFunction(const wchar_t* library, const char* name) {
  const HMODULE module = LoadLibraryW(library);
  if (module == nullptr) return nullptr;
  // GetProcAddress hands out a generic function pointer; the caller names the real type.
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace platform
