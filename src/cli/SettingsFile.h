#pragma once

#include <optional>
#include <string>

#include "platform/FileAccess.h"
#include "settings/SettingsRecord.h"

namespace cli {

// The settings file as a command sees it: read whole or not at all, written in one transfer, with
// the open and close rules of the dialog. Failures come back as one line naming the file and the reason.
class SettingsFile {
 public:
  SettingsFile(platform::FileAccess& files, std::string path);

  const std::string& Path() const { return path_; }

  // The reason when the record could not be read; the record is then unchanged.
  std::optional<std::string> Load(settings::SettingsRecord& record);
  // The reason when the record could not be written.
  std::optional<std::string> Save(const settings::SettingsRecord& record);

 private:
  platform::FileAccess& files_;
  std::string path_;
};

}  // namespace cli
