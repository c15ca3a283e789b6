#include "settings/SettingsStorage.h"

#include <optional>

#include "settings/VersionWarning.h"

namespace settings {

namespace {

using platform::BoxKind;
using platform::BoxResult;

// The longest full path of the settings file that is ever opened.
constexpr std::size_t kMaxSettingsPathLength = 255;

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
  return executablePath.substr(0, executablePath.find_last_of('/') + 1) + kSettingsFileName;
}

std::optional<platform::FileHandle> OpenSettingsFile(platform::FileAccess& files, const std::string& path) {
  // A path without a directory would name a file in the current directory, which is never ours.
  // A longer path is not cut down to another name: the file is simply out of reach.
  if (path.find('/') == std::string::npos || path.size() > kMaxSettingsPathLength) return std::nullopt;
  return files.Open(path);
}

SettingsStorage::SettingsStorage(platform::FileAccess& files, platform::MessageBoxPort& boxes)
    : files_(files), boxes_(boxes) {}

std::string SettingsStorage::SettingsPath() const {
  return SettingsPathBeside(files_.ExecutablePath());
}

StorageResult SettingsStorage::LoadSettings() {
  const std::optional<platform::FileHandle> file = OpenSettingsFile(files_, SettingsPath());
  if (!file) {
    boxes_.ShowMessage(BoxKind::Error, kCannotFindText);
    return StorageResult::Failed;
  }
  const std::ptrdiff_t read = files_.ReadAtStart(*file, record_.Bytes());
  if (read != static_cast<std::ptrdiff_t>(kSettingsRecordSize)) {
    boxes_.ShowMessage(BoxKind::Error, kReadErrorText);
    files_.Close(*file);  // the failure has been reported already
    return StorageResult::Failed;
  }
  if (!files_.Close(*file)) return StorageResult::CloseFailed;

  // Checked only after closing, so that the file is not held open while the user decides.
  const std::int32_t version = record_.Get(fields::Version);
  if (version == kSupportedVersion) return StorageResult::Done;
  const bool declined = boxes_.ShowMessage(BoxKind::Warning, VersionWarningText(version)) == BoxResult::No;
  return declined ? StorageResult::Failed : StorageResult::Done;
}

StorageResult SettingsStorage::SaveSettings() {
  const std::optional<platform::FileHandle> file = OpenSettingsFile(files_, SettingsPath());
  if (!file) {
    boxes_.ShowMessage(BoxKind::Error, kCannotOpenText);
    return StorageResult::Failed;
  }
  const std::ptrdiff_t written = files_.WriteAtStart(*file, record_.Bytes());
  if (written != static_cast<std::ptrdiff_t>(kSettingsRecordSize)) {
    boxes_.ShowMessage(BoxKind::Error, kWriteErrorText);
    files_.Close(*file);  // the failure has been reported already
    return StorageResult::Failed;
  }
  if (!files_.Close(*file)) return StorageResult::CloseFailed;
  return StorageResult::Done;
}

}  // namespace settings
