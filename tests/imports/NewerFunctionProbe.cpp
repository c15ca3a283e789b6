// A program that imports a function Windows XP lacks, for the import check to refuse.

#include <windows.h>

// Declared here: the headers hide it when building for XP.
extern "C" __declspec(dllimport) ULONGLONG WINAPI GetTickCount64();

int main() {
  return GetTickCount64() == 0 ? 1 : 0;
}
