#pragma once

#include <string>

#include "platform/FileAccess.h"
#include "platform/MessageBoxPort.h"
#include "settings/SettingsRecord.h"

namespace settings {

// How a load or a save ended; each outcome sends the caller down its own path.
enum class StorageResult {
  // The record was read and accepted, or written whole.
  Done,
  // The file could not be opened or moved, or the user declined the version warning. Already
  // reported in a message box; nothing more is shown.
  Failed,
  // The read or write went through, but the system reported a failure on closing the file.
  // Nothing has been shown: the caller reports it, then takes the path of a failed load or save.
  // A load that ends here shows no version warning.
  CloseFailed,
};

// The settings file beside an executable: its directory plus "zok.zok".
std::string SettingsPathBeside(const std::string& executablePath);

// Owns the dialog's one record and is the dialog's only code that touches the settings file.
class SettingsStorage {
 public:
  SettingsStorage(platform::FileAccess& files, platform::MessageBoxPort& boxes);

  SettingsRecord& Record() { return record_; }
  const SettingsRecord& Record() const { return record_; }

  // Both report their own failures in a message box, except a failed close (see StorageResult).
  StorageResult LoadSettings();
  StorageResult SaveSettings();

  // Directory of the executable plus "zok.zok".
  std::string SettingsPath() const;

 private:
  platform::FileAccess& files_;
  platform::MessageBoxPort& boxes_;
  SettingsRecord record_;
};

}  // namespace settings
