// Writes a version-25 settings file with sensible defaults, for trying the program out.
// Creates the file only when nothing is there yet: an existing file is never touched.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "rules/NumberRules.h"
#include "settings/SettingsRecord.h"

namespace {

settings::SettingsRecord DefaultRecord() {
  namespace f = settings::fields;
  settings::SettingsRecord record;
  record.Set(f::Version, settings::kSupportedVersion);
  record.Set(f::CPUUpdate, 1);
  record.Set(f::MemUpdate, 2);
  record.Set(f::MemFree, 1);
  record.Set(f::FreePhysLimit, rules::MBToBytes(32));
  record.Set(f::CPULimit, 50);
  record.Set(f::Delay, 300);
  record.Set(f::PhysSndLimit, rules::MBToBytes(16));
  record.Set(f::VirtSndLimit, rules::MBToBytes(64));
  record.Set(f::SoundMode, 1);
  record.Set(f::WAVFile, "");
  record.Set(f::LogEnabled, 0);
  record.Set(f::LogFile, "");
  // Red in the lowest byte.
  record.Set(f::BackColor, 0x000000);  // black
  record.Set(f::TextColor, 0xFFFFFF);  // white
  record.Set(f::LowColor, 0x00FF00);   // green
  record.Set(f::MedColor, 0x00FFFF);   // yellow
  record.Set(f::HighColor, 0x0000FF);  // red
  return record;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <settings file>\n", argv[0]);
    return 2;
  }
  const char* path = argv[1];
  const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (errno == EEXIST) return 0;  // keep whatever is there
    std::fprintf(stderr, "%s: cannot create %s: %s\n", argv[0], path, std::strerror(errno));
    return 1;
  }
  const settings::SettingsRecord record = DefaultRecord();
  const bool written =
      write(fd, record.Bytes().data(), record.Bytes().size()) == static_cast<ssize_t>(record.Bytes().size());
  const bool closed = close(fd) == 0;
  if (!written || !closed) {
    // The file is ours and incomplete: leave no half-written sample behind.
    unlink(path);
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path);
    return 1;
  }
  std::printf("wrote the sample settings file %s\n", path);
  return 0;
}
