#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileAccess.h"
#include "settings/SettingsFields.h"
#include "settings/SettingsRecord.h"

namespace settings {

// Where a reading or writing of the record stopped.
enum class RecordStep { Open, Read, Write, Close };

struct RecordFailure {
  RecordStep step;
  platform::OpenFault fault = platform::OpenFault::Other;  // why the open failed
  bool cutShort = false;  // a read or write moved fewer bytes than asked rather than failing
};

// The settings file at a full path, from its open to its close: the one reading and writing of
// the record's bytes. A file still open when this ends is closed, and nothing is said about it.
class RecordFile {
 public:
  RecordFile(platform::FileAccess& files, std::string path);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Nothing is opened when the path names no directory (that would be a file in the current
  // directory, never ours) or is longer than the longest path ever opened: a longer one is not
  // cut down to another name.
  std::optional<RecordFailure> Open(platform::OpenMode mode);
  // The record's 590 bytes from byte 0, in one request. After a failure the record may hold what
  // was read.
  std::optional<RecordFailure> Read(SettingsRecord& record);
  // All 590 bytes at byte 0, in one request.
  std::optional<RecordFailure> Write(const SettingsRecord& record);
  // One field's bytes of the record at the field's place, in one request.
  std::optional<RecordFailure> WriteField(const SettingsRecord& record, const FieldInfo& field);
  // False when the system reported a failure.
  bool Close();

 private:
  platform::FileAccess& files_;
  std::string path_;
  std::optional<platform::FileHandle> file_;
};

// The fields in which two records differ, in file order: what a change needs to write, so that
// whatever another program writes to the other fields meanwhile stays.
std::vector<FieldInfo> ChangedFields(const SettingsRecord& before, const SettingsRecord& after);

}  // namespace settings
