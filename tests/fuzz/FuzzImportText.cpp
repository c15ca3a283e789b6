// The import text of zok-settings, any bytes: read, checked and applied to a record as `import`
// does. Refused input leaves the record as it was; accepted input changes no reserved byte; and
// what `show` then writes, imported again, changes nothing. The same bytes as the two stored
// paths: what `export` writes is one line per setting, and imported into a copy whose paths differ
// it gives the same 590 bytes, or, for a path holding a line break, is refused and changes nothing.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "cli/Assignments.h"
#include "cli/SettingsText.h"
#include "fieldrules/SettingDescriptions.h"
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

// A stored text: the bytes before the first NUL, at most as many as the field holds with its NUL.
std::string_view StoredText(std::string_view bytes) {
  return bytes.substr(0, std::min(bytes.find('\0'), settings::kMaxTextLength));
}

void CheckStoredTextsComeBack(std::string_view input, const fieldrules::MachineMegabytes& machine) {
  namespace fields = settings::fields;
  settings::SettingsRecord source = StartRecord();
  const std::string_view wav = StoredText(input.substr(0, input.size() / 2));
  const std::string_view log = StoredText(input.substr(input.size() / 2));
  source.Set(fields::WAVFile, wav);
  source.Set(fields::LogFile, log);

  const std::string exported = cli::SettingsText(source);
  const cli::ImportText read = cli::ReadImportText(exported);
  if (!read.malformed.empty()) Fail("export wrote a line import cannot read: " + fuzz_test::Quoted(exported));
  const std::span<const fieldrules::SettingDescription> settings = fieldrules::SettingDescriptions();
  const bool oneLineEach =
      read.assignments.size() == settings.size() &&
      std::equal(settings.begin(), settings.end(), read.assignments.begin(),
                 [](const fieldrules::SettingDescription& setting, const cli::Assignment& assignment) {
                   return setting.name == assignment.name;
                 });
  if (!oneLineEach) Fail("export wrote other lines than one a setting: " + fuzz_test::Quoted(exported));

  // Another text at the start of each path, the same bytes after it.
  settings::SettingsRecord copy = source;
  for (const std::size_t start : {fields::WAVFile.offset, fields::LogFile.offset}) {
    copy.Bytes()[start] = copy.Bytes()[start] == 'z' ? 'y' : 'z';
  }
  const settings::SettingsRecord before = copy;
  const bool lineBreak = (std::string(wav) + std::string(log)).find_first_of("\r\n") != std::string::npos;
  if (!cli::ApplyAssignments(copy, read.assignments, machine).empty()) {
    if (!lineBreak) Fail("what export wrote was refused: " + fuzz_test::Quoted(exported));
    if (copy.Bytes() != before.Bytes())
      Fail("a refused import changed the copy: " + fuzz_test::Quoted(exported));
    return;
  }
  if (lineBreak) Fail("a path with a line break was taken: " + fuzz_test::Quoted(exported));
  if (copy.Bytes() != source.Bytes())
    Fail("importing what export wrote gave other bytes: " + fuzz_test::Quoted(exported));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // A machine of 512 MB of memory and 1536 MB of page file.
  const fieldrules::MachineMegabytes machine{512, 1536};
  const settings::SettingsRecord start = StartRecord();
  CheckStoredTextsComeBack(input, machine);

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
