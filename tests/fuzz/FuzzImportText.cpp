// The import text of zok-settings, any bytes: read, checked and applied to a record as `import`
// does. Refused input leaves the record as it was; accepted input changes no reserved byte; and
// what `show` then writes, imported again, changes nothing.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "cli/Assignments.h"
#include "cli/SettingsText.h"
#include "settings/SettingsFields.h"
#include "settings/SettingsRecord.h"

namespace {

using fuzz_test::Fail;

// Every setting at a value the dialog accepts, so that all of them can be shown and imported again;
// the reserved ranges and the text fields' unused bytes hold a pattern.
settings::SettingsRecord StartRecord() {
  namespace fields = settings::fields;
  settings::SettingsRecord record;
  for (std::size_t i = 0; i < record.Bytes().size(); ++i)
    record.Bytes()[i] = static_cast<std::uint8_t>(i * 13 + 5);
  record.Set(fields::Version, settings::kSupportedVersion);
  for (const settings::Int32Field count :
       {fields::CPUUpdate, fields::MemUpdate, fields::CPULimit, fields::Delay}) {
    record.Set(count, 7);
  }
  for (const settings::Int32Field megabytes :
       {fields::FreePhysLimit, fields::PhysSndLimit, fields::VirtSndLimit}) {
    record.Set(megabytes, 100 << 20);
  }
  record.Set(fields::MemFree, 1);
  record.Set(fields::LogEnabled, 0);
  record.Set(fields::SoundMode, 2);
  record.Set(fields::WAVFile, "/a.wav");
  record.Set(fields::LogFile, "/b.log");
  return record;
}

bool SameOutside(const settings::SettingsRecord& a, const settings::SettingsRecord& b,
                 const settings::FieldInfo& field) {
  return std::equal(a.Bytes().begin() + field.offset, a.Bytes().begin() + field.offset + field.size,
                    b.Bytes().begin() + field.offset);
}

void CheckLines(const std::vector<std::string>& messages, std::string_view input) {
  for (const std::string& message : messages) {
    if (message.find('\n') != std::string::npos)
      Fail("a message of more than one line for " + fuzz_test::Quoted(input));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // A machine of 512 MB of memory and 1536 MB of page file.
  const fieldrules::MachineMegabytes machine{512, 1536};
  const settings::SettingsRecord start = StartRecord();

  const cli::ImportText read = cli::ReadImportText(input);
  CheckLines(read.malformed, input);
  if (!read.malformed.empty()) return 0;

  settings::SettingsRecord record = start;
  const std::vector<std::string> refusals = cli::ApplyAssignments(record, read.assignments, machine);
  CheckLines(refusals, input);
  if (!refusals.empty()) {
    if (record.Bytes() != start.Bytes())
      Fail("a refused import changed the record: " + fuzz_test::Quoted(input));
    return 0;
  }
  for (const settings::FieldInfo& field : settings::kSettingsFields) {
    const bool reserved = field.name == "Version" || field.kind == settings::FieldKind::Raw;
    if (reserved && !SameOutside(record, start, field))
      Fail(std::string(field.name) + " changed by " + fuzz_test::Quoted(input));
  }

  const std::string shown = cli::SettingsText(record);
  const cli::ImportText again = cli::ReadImportText(shown);
  settings::SettingsRecord reimported = record;
  if (!again.malformed.empty() || !cli::ApplyAssignments(reimported, again.assignments, machine).empty()) {
    Fail("what show wrote was refused: " + fuzz_test::Quoted(shown));
  }
  if (reimported.Bytes() != record.Bytes())
    Fail("importing what show wrote changed the record: " + fuzz_test::Quoted(shown));
  return 0;
}
