#include "cli/SettingsFile.h"

#include <utility>
#include <vector>

namespace cli {
namespace {

using platform::OpenFault;
using settings::RecordFailure;
using settings::RecordStep;

std::string ReasonText(OpenFault fault) {
  switch (fault) {
    case OpenFault::Missing:
      return "there is no such file";
    case OpenFault::Denied:
      return "permission denied";
    case OpenFault::ReadOnly:
      return "the file is read-only";
    case OpenFault::ReadOnlyFileSystem:
      return "the file system is read-only";
    case OpenFault::Locked:
      return "another program has it locked";
    case OpenFault::NotRegular:
      return "it is not a regular file";
    case OpenFault::NameTooLong:
      return "its path is too long";
    case OpenFault::Other:
      break;
  }
  return "the system refused to open it";
}

std::string NamesText(const std::vector<settings::FieldInfo>& fields) {
  std::string names;
  for (const settings::FieldInfo& field : fields)
    names += (names.empty() ? "" : ", ") + std::string(field.name);
  return names;
}

}  // namespace

SettingsFile::SettingsFile(platform::FileAccess& files, std::string path)
    : files_(files), path_(std::move(path)) {}

std::string SettingsFile::ShownPath() const {
  return files_.ShownPath(path_);
}

std::string SettingsFile::OpenFailureText(platform::OpenMode mode, OpenFault fault) const {
  if (mode == platform::OpenMode::Reading) return "cannot open " + ShownPath() + ": " + ReasonText(fault);
  std::string text = "cannot open " + ShownPath() + " to change it: " + ReasonText(fault);
  if (fault == OpenFault::Denied) text += "; " + std::string(files_.ElevationAdvice());
  return text;
}

std::optional<std::string> SettingsFile::Read(platform::OpenMode mode, settings::SettingsRecord& record) {
  open_.emplace(files_, path_);
  std::optional<RecordFailure> failure = open_->Open(mode);
  if (!failure) failure = open_->Read(record);
  if (!failure) return std::nullopt;
  open_.reset();
  if (failure->step == RecordStep::Open) return OpenFailureText(mode, failure->fault);
  if (failure->cutShort) return ShownPath() + " is shorter than the 590-byte settings record";
  return "cannot read " + ShownPath();
}

std::optional<std::string> SettingsFile::Load(settings::SettingsRecord& record) {
  settings::SettingsRecord read;
  if (std::optional<std::string> failure = Read(platform::OpenMode::Reading, read)) return failure;
  const bool closed = open_->Close();
  open_.reset();
  if (!closed) return "the system reported a failure closing " + ShownPath();
  record = read;
  return std::nullopt;
}

std::optional<std::string> SettingsFile::LoadForChange(settings::SettingsRecord& record) {
  return Read(platform::OpenMode::Changing, record);
}

std::optional<std::string> SettingsFile::WriteChanges(const settings::SettingsRecord& before,
                                                      const settings::SettingsRecord& after) {
  const std::vector<settings::FieldInfo> changed = settings::ChangedFields(before, after);
  for (std::size_t i = 0; i < changed.size(); ++i) {
    if (!open_->WriteField(after, changed[i])) continue;
    // What the failed write and those before it may have left is put back; the fields after it
    // were never touched.
    const std::vector<settings::FieldInfo> touched(changed.begin(),
                                                   changed.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    bool restored = true;
    for (const settings::FieldInfo& field : touched) restored = !open_->WriteField(before, field) && restored;
    open_.reset();
    const std::string failed = "cannot write the settings record to " + ShownPath();
    if (restored) return failed + "; its old bytes were put back, so it holds the settings it had";
    return failed + ", nor put its old bytes back: " + NamesText(touched) +
           " may now hold the old value, the new one or a mix of the two; nothing else was written";
  }
  const bool closed = open_->Close();
  open_.reset();
  if (!closed)
    return "the system reported a failure closing " + ShownPath() +
           (changed.empty() ? "" : " after writing it");
  return std::nullopt;
}

}  // namespace cli
