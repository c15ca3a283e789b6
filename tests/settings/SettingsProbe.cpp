// Loads the settings the way the program does and prints what happened, so that a test can run
// a copy of this binary from another directory.

#include <cstdio>

#include "NativeFileAccess.h"
#include "ScriptedBoxes.h"
#include "settings/SettingsStorage.h"

int main() {
  test_support::NativeFileAccess files;
  // A load shows at most one box; a version warning is declined.
  test_support::ScriptedBoxes boxes;
  boxes.answers.push_back(platform::BoxResult::No);
  settings::SettingsStorage storage(files, boxes);
  const bool loaded = storage.LoadSettings() == settings::StorageResult::Done;
  for (const test_support::ShownBox& box : boxes.shown) std::printf("box: %s\n", box.text.c_str());
  if (loaded) std::printf("loaded CPUUpdate=%d\n", storage.Record().Get(settings::fields::CPUUpdate));
  return 0;
}
