// Loads the settings the way the program does and prints what happened, so that a test can run
// a copy of this binary from another directory.

#include <cstdio>

#include "platform/posix/PosixFileAccess.h"
#include "settings/SettingsStorage.h"

namespace {

class PrintedBoxes : public platform::MessageBoxPort {
 public:
  platform::BoxResult ShowMessage(platform::BoxKind, const std::string& text) override {
    std::printf("box: %s\n", text.c_str());
    return platform::BoxResult::No;
  }
};

}  // namespace

int main() {
  platform::PosixFileAccess files;
  PrintedBoxes boxes;
  settings::SettingsStorage storage(files, boxes);
  if (storage.LoadSettings() == settings::StorageResult::Done)
    std::printf("loaded CPUUpdate=%d\n", static_cast<int>(storage.Record().Get(settings::fields::CPUUpdate)));
  return 0;
}
