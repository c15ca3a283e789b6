/*
 * Looks up each dialog function by name on its first call and runs it through the pointer kept
 * from then on.
 */
#include "win32/CommonDialogs.h"

namespace win32 {
namespace {

template <typename Function>
Function CommonDialogFunction(const char* name) {
  // Loaded once and kept for the rest of the run.
  static const HMODULE library = LoadLibraryW(L"comdlg32.dll");
  return library != nullptr
             ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)))
             : nullptr;
}

}  // namespace

BOOL RunGetOpenFileName(OPENFILENAMEW& picker) {
  // A failed lookup is kept too: a null pointer here makes later calls return FALSE without
  // another try.
  static const auto run = CommonDialogFunction<BOOL(WINAPI*)(OPENFILENAMEW*)>("GetOpenFileNameW");
  return run != nullptr ? run(&picker) : FALSE;
}

BOOL RunChooseColor(CHOOSECOLORW& picker) {
  static const auto run = CommonDialogFunction<BOOL(WINAPI*)(CHOOSECOLORW*)>("ChooseColorW");
  return run != nullptr ? run(&picker) : FALSE;
}

}  // namespace win32
