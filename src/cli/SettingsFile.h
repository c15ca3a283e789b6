#pragma once

#include <optional>
#include <string>

#include "platform/FileAccess.h"
#include "settings/RecordFile.h"
#include "settings/SettingsRecord.h"

namespace cli {

// The settings file as a command sees it: read whole or not at all, and changed with the change
// lock held from the read to the write, so that a second command changing it waits. Failures come
// back as one line naming the file and the system's reason.
class SettingsFile {
 public:
  SettingsFile(platform::FileAccess& files, std::string path);

  // The path as the system writes it.
  std::string ShownPath() const;

  // Opens for reading only. The reason when the record could not be read; the record is then
  // unchanged.
  std::optional<std::string> Load(settings::SettingsRecord& record);

  // Opens for changing, takes the change lock and reads the record; the file stays open, and
  // locked, until WriteChanges or the end of this object.
  std::optional<std::string> LoadForChange(settings::SettingsRecord& record);
  // Writes the fields in which `after` differs from `before`, which LoadForChange read, and closes.
  // When a write fails, the fields written so far get their old bytes back, in one attempt, and the
  // reason says what the file holds now.
  std::optional<std::string> WriteChanges(const settings::SettingsRecord& before,
                                          const settings::SettingsRecord& after);

 private:
  std::optional<std::string> Read(platform::OpenMode mode, settings::SettingsRecord& record);
  std::string OpenFailureText(platform::OpenMode mode, platform::OpenFault fault) const;

  platform::FileAccess& files_;
  std::string path_;
  std::optional<settings::RecordFile> open_;
};

}  // namespace cli
