/*
 * Loads and saves the dialog's single settings record and tells the user when that goes wrong.
 * Both ways build the path beside the executable, then open, transfer and close through a local
 * RecordFile, whose destructor closes the file on an early return. A load then compares the
 * record's version and may ask the user whether to go on.
 */
#include "settings/SettingsStorage.h"

#include "settings/RecordFile.h"
#include "settings/VersionWarning.h"

namespace settings {

namespace {

using platform::BoxKind;
using platform::BoxResult;

constexpr char kCannotFindText[] = "Setup couldn't find the zok.zok file !";
constexpr char kReadErrorText[] = "Read error while reading the zok.zok file !";
constexpr char kCannotOpenText[] = "Setup couldn't open the zok.zok file !";
constexpr char kWriteErrorText[] = "ZOK Setup is unable to write the zok.zok file !";

std::string VersionWarningText(std::int32_t version) {
  return std::string(kVersionWarningText) +
         "\r\r"
         "(Your ZOK version          : " +
         std::to_string(version) + " )" + "\r" +
         "(This Setup is for version : " + std::to_string(kSupportedVersion) + " )" + "\r" + "\r" +
         "Would you like to continue?";
}

}  // namespace

std::string SettingsPathBeside(const std::string& executablePath) {
  // For "/opt/zok/setup" the last slash is at 8, so the first 9 characters are kept and the result
  // is "/opt/zok/zok.zok". Without a slash, npos + 1 wraps to 0 and the bare file name remains,
  // which RecordFile::Open refuses.
  return executablePath.substr(0, executablePath.find_last_of('/') + 1) + kSettingsFileName;
}

SettingsStorage::SettingsStorage(platform::FileAccess& files, platform::MessageBoxPort& boxes)
    : files_(files), boxes_(boxes) {}

std::string SettingsStorage::SettingsPath() const {
  return SettingsPathBeside(files_.ExecutablePath());
}

StorageResult SettingsStorage::LoadSettings() {
  RecordFile file(files_, SettingsPath());
  // A returned failure makes the optional true, so this is the failing branch.
  if (file.Open(platform::OpenMode::Shared)) {
    boxes_.ShowMessage(BoxKind::Error, kCannotFindText);
    return StorageResult::Failed;
  }
  if (file.Read(record_)) {
    boxes_.ShowMessage(BoxKind::Error, kReadErrorText);
    return StorageResult::Failed;  // closed on the way out; the failure has been reported already
  }
  if (!file.Close()) return StorageResult::CloseFailed;

  // Checked only after closing, so that the file is not held open while the user decides.
  const std::int32_t version = record_.Get(fields::Version);
  if (version == kSupportedVersion) return StorageResult::Done;
  // Only No declines; another answer goes on with the record as read. A declined record stays in
  // memory too, although the load counts as failed.
  const bool declined = boxes_.ShowMessage(BoxKind::Warning, VersionWarningText(version)) == BoxResult::No;
  return declined ? StorageResult::Failed : StorageResult::Done;
}

StorageResult SettingsStorage::SaveSettings() {
  RecordFile file(files_, SettingsPath());
  if (file.Open(platform::OpenMode::Shared)) {
    boxes_.ShowMessage(BoxKind::Error, kCannotOpenText);
    return StorageResult::Failed;
  }
  // Writes the whole record, including the fields the user left alone.
  if (file.Write(record_)) {
    boxes_.ShowMessage(BoxKind::Error, kWriteErrorText);
    return StorageResult::Failed;  // closed on the way out; the failure has been reported already
  }
  if (!file.Close()) return StorageResult::CloseFailed;
  return StorageResult::Done;
}

}  // namespace settings
