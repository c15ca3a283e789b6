/*
 * Moves the 590-byte settings record between memory and one file, whole or a field at a time. Open
 * must succeed before Read, Write, WriteField or Close, since these use the stored handle without
 * testing it. Failures come back in an optional, so an empty one means success.
 */
#include "settings/RecordFile.h"

#include <algorithm>
#include <span>
#include <utility>

namespace settings {

namespace {

// The longest full path of the settings file that is ever opened.
constexpr std::size_t kMaxSettingsPathLength = 255;

// A transfer succeeds only when the whole amount moved. With 590 bytes asked, 590 gives no
// failure, 200 or 0 gives one with cutShort true, and a negative result gives one with cutShort
// false.
std::optional<RecordFailure> TransferFailure(RecordStep step, std::ptrdiff_t moved, std::size_t asked) {
  if (moved == static_cast<std::ptrdiff_t>(asked)) return std::nullopt;
  return RecordFailure{step, platform::OpenFault::Other, moved >= 0};
}

// The span points into the record and copies nothing, so the record must outlive it.
std::span<const std::uint8_t> BytesOf(const SettingsRecord& record, const FieldInfo& field) {
  return std::span<const std::uint8_t>(record.Bytes()).subspan(field.offset, field.size);
}

}  // namespace

RecordFile::RecordFile(platform::FileAccess& files, std::string path)
    : files_(files), path_(std::move(path)) {}

RecordFile::~RecordFile() {
  if (file_) files_.Close(*file_);
}

std::optional<RecordFailure> RecordFile::Open(platform::OpenMode mode) {
  if (path_.find('/') == std::string::npos)
    return RecordFailure{RecordStep::Open, platform::OpenFault::Missing};
  if (path_.size() > kMaxSettingsPathLength)
    return RecordFailure{RecordStep::Open, platform::OpenFault::NameTooLong};
  const platform::OpenResult opened = files_.Open(path_, mode);
  if (!opened.file) return RecordFailure{RecordStep::Open, opened.fault};
  file_ = opened.file;
  return std::nullopt;
}

std::optional<RecordFailure> RecordFile::Read(SettingsRecord& record) {
  return TransferFailure(RecordStep::Read, files_.ReadAtStart(*file_, record.Bytes()), kSettingsRecordSize);
}

std::optional<RecordFailure> RecordFile::Write(const SettingsRecord& record) {
  return TransferFailure(RecordStep::Write, files_.WriteAtStart(*file_, record.Bytes()), kSettingsRecordSize);
}

std::optional<RecordFailure> RecordFile::WriteField(const SettingsRecord& record, const FieldInfo& field) {
  return TransferFailure(RecordStep::Write, files_.WriteAt(*file_, field.offset, BytesOf(record, field)),
                         field.size);
}

bool RecordFile::Close() {
  const bool closed = files_.Close(*file_);
  // Dropped even when the close failed, so that the destructor does not close the same handle
  // again.
  file_.reset();
  return closed;
}

std::vector<FieldInfo> ChangedFields(const SettingsRecord& before, const SettingsRecord& after) {
  std::vector<FieldInfo> changed;
  for (const FieldInfo& field : kSettingsFields) {
    // Raw bytes are compared, so a text field also counts as changed when only bytes after its NUL
    // differ.
    if (!std::ranges::equal(BytesOf(before, field), BytesOf(after, field))) changed.push_back(field);
  }
  return changed;
}

}  // namespace settings
