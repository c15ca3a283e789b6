// Prints the executable path the platform layer reports, and the first bytes of the zok.zok that
// the path names beside it, so that a test can run copies of this program from folders of its
// choosing.

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/win32/Win32FileAccess.h"

int main() {
  platform::Win32FileAccess files;
  const std::string path = files.ExecutablePath();
  std::printf("[%s]\n", path.c_str());
  const std::optional<platform::FileHandle> file =
      files.Open(path.substr(0, path.find_last_of('/') + 1) + "zok.zok", platform::OpenMode::Shared).file;
  if (!file) {
    std::printf("beside: none\n");
    return 0;
  }
  std::uint8_t start[4] = {};
  const std::ptrdiff_t count = files.ReadAtStart(*file, start);
  files.Close(*file);
  std::printf("beside: %.*s\n", static_cast<int>(count < 0 ? 0 : count),
              reinterpret_cast<const char*>(start));
  return 0;
}
