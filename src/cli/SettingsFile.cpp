/*
 * Moves the whole record between memory and the file. Load and Save each open, transfer and close
 * by themselves, so no handle is held between them and another program may change the file in the
 * meantime.
 */
#include "cli/SettingsFile.h"

#include <utility>

#include "settings/SettingsStorage.h"

namespace cli {
namespace {

// Signed to match the transfer counts, where a negative number means failure.
constexpr std::ptrdiff_t kRecordSize = static_cast<std::ptrdiff_t>(settings::kSettingsRecordSize);

}  // namespace

SettingsFile::SettingsFile(platform::FileAccess& files, std::string path)
    : files_(files), path_(std::move(path)) {}

std::optional<std::string> SettingsFile::Load(settings::SettingsRecord& record) {
  const std::optional<platform::FileHandle> file = settings::OpenSettingsFile(files_, path_);
  if (!file)
    return "cannot open " + path_ + " for reading and writing: it is missing, read-only or out of reach";
  // Read into a local first, so that a short or failed read cannot leave half a record with the
  // caller.
  settings::SettingsRecord read;
  const std::ptrdiff_t count = files_.ReadAtStart(*file, read.Bytes());
  // Closed before the count is judged, so that each return below has already released the handle.
  // A read error is reported ahead of a close error.
  const bool closed = files_.Close(*file);
  if (count < 0) return "cannot read " + path_;
  if (count != kRecordSize) return path_ + " is shorter than the 590-byte settings record";
  if (!closed) return "the system reported a failure closing " + path_;
  record = read;
  return std::nullopt;
}

std::optional<std::string> SettingsFile::Save(const settings::SettingsRecord& record) {
  const std::optional<platform::FileHandle> file = settings::OpenSettingsFile(files_, path_);
  if (!file) return "cannot open " + path_ + " for writing: it is missing, read-only or out of reach";
  const std::ptrdiff_t count = files_.WriteAtStart(*file, record.Bytes());
  // If only the close fails, the full record was already handed over, hence the separate message
  // "after writing it".
  const bool closed = files_.Close(*file);
  if (count != kRecordSize) return "cannot write the settings record to " + path_;
  if (!closed) return "the system reported a failure closing " + path_ + " after writing it";
  return std::nullopt;
}

}  // namespace cli
