#pragma once

#include <stdexcept>
#include <string>

#include "platform/FileAccess.h"
#include "platform/MessageBoxPort.h"
#include "settings/SettingsRecord.h"

namespace settings {

// Raised when the system reports a failure while closing the file after a good read or write.
class SettingsIOError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Owns the process's one record and is the only code that touches the settings file.
class SettingsStorage {
 public:
  SettingsStorage(platform::FileAccess& files, platform::MessageBoxPort& boxes);

  SettingsRecord& Record() { return record_; }
  const SettingsRecord& Record() const { return record_; }

  // Both report their own failure in a message box and return false.
  bool LoadSettings();
  bool SaveSettings();

  // Directory of the executable plus "zok.zok".
  std::string SettingsPath() const;

 private:
  platform::FileAccess& files_;
  platform::MessageBoxPort& boxes_;
  SettingsRecord record_;
};

}  // namespace settings
