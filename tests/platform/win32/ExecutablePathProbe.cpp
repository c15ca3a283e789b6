// Prints the executable path the platform layer reports, so that a test can run copies of this
// program from folders of its choosing.

#include <cstdio>

#include "platform/win32/Win32FileAccess.h"

int main() {
  std::printf("[%s]\n", platform::Win32FileAccess().ExecutablePath().c_str());
  return 0;
}
