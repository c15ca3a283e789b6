/*
 * Runs one command from its arguments to its exit status. RunSettingsCommand wraps the output in a
 * CommandOutput and calls RunCommand, which parses the arguments, turns away options that do not
 * fit the command, builds a Run for the chosen file and calls the method that matches the command.
 * Reading commands load a record and print it or what they found; set and import both end in
 * Change, which holds the load, the version test, the rules and the write. Results go to standard
 * output, warnings and reasons to standard error.
 */
#include "cli/SettingsCommands.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <optional>
#include <sstream>
#include <utility>

#include "cli/Assignments.h"
#include "cli/ChangeReport.h"
#include "cli/CommandOutput.h"
#include "cli/ExitCode.h"
#include "cli/JsonOutput.h"
#include "cli/MessageLines.h"
#include "cli/NamedSettings.h"
#include "cli/RecordCheck.h"
#include "cli/SettingValues.h"
#include "cli/SettingsFile.h"
#include "cli/SettingsText.h"
#include "cli/WrittenValue.h"
#include "rules/HexDigits.h"
#include "settings/SettingsStorage.h"

namespace cli {
namespace {

constexpr char kProgramName[] = "zok-settings";

// A settings text is a few hundred bytes; anything this large is not one.
constexpr std::size_t kLargestImport = 1 << 20;

constexpr char kDescription[] =
    "Reads, checks and changes zok.zok, the settings file of the ZOK memory monitor, with the rules of "
    "its settings dialog. By default the zok.zok beside this program is used.";

// The settings grouped by what they accept, each group where its first setting is in the file.
std::string SettingsHelp() {
  // A vector of pairs searched one by one keeps the groups in the order they first appear, which a
  // map sorted by its keys would not.
  std::vector<std::pair<std::string, std::string>> groups;  // what is accepted, and by which names
  for (const fieldrules::SettingDescription& setting : fieldrules::SettingDescriptions()) {
    const std::string accepted = setting.Accepted();
    const auto group =
        std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == accepted; });
    if (group == groups.end()) {
      groups.emplace_back(accepted, std::string(setting.name));
    } else {
      group->second += ", " + std::string(setting.name);
    }
  }
  std::string text = "Settings, by their names in the file (any case): ";
  for (std::size_t i = 0; i < groups.size(); ++i) {
    text += (i > 0 ? "; " : "") + groups[i].second + " (" + groups[i].first + ")";
  }
  return text + ".\n\n" + ExitStatusText();
}

// The work of one command on one settings file. The public methods return the exit status; the
// record they work on is a local of the method that loads it and is not kept in the object.
class Run {
 public:
  // How a command reports what it found: as text or as one JSON object; whether a change is only
  // worked out, not written.
  struct Options {
    bool json = false;
    bool dryRun = false;
  };

  // An empty file name is what RunCommand passes when --file was not given. The machine's memory
  // is read once here, so all values of one command are held to the same bounds.
  Run(CommandPorts& ports, CommandOutput& output, const std::string& file, bool anyVersion, Options options)
      : ports_(ports),
        output_(output),
        file_(ports.files,
              file.empty() ? settings::SettingsPathBeside(ports.files.ExecutablePath()) : WithFolder(file)),
        anyVersion_(anyVersion),
        options_(options),
        machine_(fieldrules::MachineMegabytes::Of(ports.system.GlobalMemoryStatus())) {}

  int Show() {
    settings::SettingsRecord record;
    if (const std::optional<int> failed = Load(record)) return *failed;
    WarnOfVersion(record);
    Print(options_.json ? SettingsJson(file_.ShownPath(), Version(record), SettingValues(record))
                        : SettingsText(record));
    return Done();
  }

  // The text of show, as long as import can read it back to the same record: a path that the
  // rules refuse (one holding a line break) is named and nothing is written, rather than exported
  // as a text whose import would be refused.
  int Export() {
    settings::SettingsRecord record;
    if (const std::optional<int> failed = Load(record)) return *failed;
    WarnOfVersion(record);
    // Storing a path back into a scratch copy asks the rule that import would apply to it; the
    // loop runs to the end so that all refused paths are named at once.
    std::vector<std::string> unreadable;
    for (const fieldrules::SettingDescription& setting : fieldrules::SettingDescriptions()) {
      if (setting.kind != fieldrules::SettingKind::Path) continue;
      settings::SettingsRecord scratch = record;
      if (const std::optional<std::string> refusal =
              setting.Store(scratch, setting.Value(record), machine_)) {
        unreadable.push_back(std::string(setting.name) + " cannot be exported: " + *refusal);
      }
    }
    if (!unreadable.empty()) return Refuse(unreadable);
    Print(SettingsText(record));
    return Done();
  }

  int Get(const std::vector<std::string>& names) {
    // Holds a null for each unknown name until the refusal below returns, so the loops further on
    // can use the pointers untested. The names are settled before the file is read, so a wrong
    // name is reported even if the file cannot be loaded.
    std::vector<const fieldrules::SettingDescription*> settings;
    std::vector<std::string> unknown;
    for (const std::string& name : names) {
      settings.push_back(FindSetting(name));
      if (settings.back() == nullptr) unknown.push_back(NotASettingReason(name));
    }
    if (!unknown.empty()) return Refuse(unknown);
    settings::SettingsRecord record;
    if (const std::optional<int> failed = Load(record)) return *failed;
    WarnOfVersion(record);
    if (options_.json) {
      std::vector<SettingValue> values;
      for (const fieldrules::SettingDescription* setting : settings) {
        // The setting's own name, not the spelling typed, so two spellings of one name in
        // different case count as one here.
        const std::string name(setting->name);
        // A JSON object names each member once.
        if (std::none_of(values.begin(), values.end(), [&](const SettingValue& v) { return v.name == name; }))
          values.push_back({name, setting->Value(record)});
      }
      Print(SettingsJson(file_.ShownPath(), Version(record), values));
      return Done();
    }
    // One entry for each name in the order given, repeats included, unlike the JSON object above.
    std::string text;
    for (const fieldrules::SettingDescription* setting : settings)
      text += WrittenValue(setting->Value(record)) + "\n";
    Print(text);
    return Done();
  }

  int Set(const std::vector<std::string>& arguments) {
    // Arguments that are not assignments are a fault of the command line and end with UsageError;
    // a wrong name or value comes later from Change and ends with Refused.
    std::vector<std::string> malformed;
    const std::vector<Assignment> assignments = ReadAssignmentArguments(arguments, malformed);
    if (!malformed.empty()) return Complain(ExitCode::UsageError, malformed);
    return Change(assignments);
  }

  int Import(const std::string& source) {
    // A file really called "-" can still be given as "./-".
    const bool standardInput = source == "-";
    const std::string name = standardInput ? "standard input" : source;
    const platform::TextRead read = standardInput ? ports_.texts.ReadStandardInput(kLargestImport)
                                                  : ports_.texts.ReadFile(source, kLargestImport);
    switch (read.outcome) {
      case platform::TextRead::Outcome::NotARegularFile:
        return Complain(ExitCode::FileError,
                        {name + " is not a regular file: import reads a settings text from a file or from "
                                "standard input; nothing written"});
      // The size in this message is kLargestImport in words (1 << 20 bytes), so the two must
      // change together.
      case platform::TextRead::Outcome::TooLarge:
        return Complain(ExitCode::FileError,
                        {name + " is larger than 1 MiB, far more than any settings text; nothing written"});
      case platform::TextRead::Outcome::Failed:
        return Complain(ExitCode::FileError,
                        {"cannot read " + name + ": " + read.reason + "; nothing written"});
      case platform::TextRead::Outcome::Read:
        break;
    }
    // Converted before it is split into lines, so that ReadImportText and the rules work on text
    // in the record's own code page.
    const platform::RecordText recordText = ports_.console.ToRecord(read.text);
    if (!recordText.text) {
      return Refuse({"line " + std::to_string(recordText.line) + ": " + CodePointText(recordText.character) +
                     " is a character that the code page of the settings file cannot hold"});
    }
    const ImportText text = ReadImportText(*recordText.text);
    // Here a malformed line is a refusal, not a usage error as in Set, since the command line
    // itself was right.
    if (!text.malformed.empty()) return Refuse(text.malformed);
    return Change(text.assignments);
  }

  int Check() {
    settings::SettingsRecord record;
    if (const std::optional<int> failed = Load(record)) return *failed;
    // There is no WarnOfVersion before this, as there is in the other reading commands:
    // CheckRecord already makes a finding of a differing version.
    const std::vector<std::string> findings = CheckRecord(record, machine_);
    if (options_.json) {
      Print(FindingsJson(file_.ShownPath(), Version(record), findings));
    } else {
      std::string text;
      for (const std::string& finding : findings) text += finding + "\n";
      Print(text);
    }
    return static_cast<int>(findings.empty() ? ExitCode::Success : ExitCode::Findings);
  }

 private:
  // A bare file name is the one in the current folder.
  static std::string WithFolder(const std::string& path) {
    return path.find('/') == std::string::npos ? "./" + path : path;
  }

  static int Done() { return static_cast<int>(ExitCode::Success); }

  // "U+00E9": a character named without needing to show it.
  static std::string CodePointText(std::uint32_t character) {
    std::string digits;
    // Digits come out lowest first and are put in front. 0xE9 gives 9, then E, then two zeros, as
    // the loop goes on until there are four; 0x20AC gives 20AC, and 0x1F600 keeps its five digits.
    for (; character != 0 || digits.size() < 4; character >>= 4)
      digits.insert(digits.begin(), rules::HexDigitChar(character, rules::HexLetters::Upper));
    return "U+" + digits;
  }

  // Each line on standard error after the program's name: warnings, and the reasons of a failure.
  void PrintToError(const std::vector<std::string>& lines) {
    // PrintableLine runs first, so a line break or escape byte quoted from a file or an argument
    // is already spelled out when the console form is made.
    for (const std::string& line : lines)
      ports_.err << kProgramName << ": " << ports_.console.ToConsole(PrintableLine(line)) << '\n';
  }
  int Complain(ExitCode code, const std::vector<std::string>& lines) {
    PrintToError(lines);
    return static_cast<int>(code);
  }
  // For faults that can be many, as in a bad import: ListedFaults keeps the first 20, while
  // Complain prints all the lines it is given.
  int Refuse(const std::vector<std::string>& faults) {
    return Complain(ExitCode::Refused, ListedFaults(faults));
  }

  void Print(const std::string& recordText) { output_.Write(recordText); }

  std::optional<int> Load(settings::SettingsRecord& record) {
    if (const std::optional<std::string> failure = file_.Load(record)) {
      return Complain(ExitCode::FileError, {*failure});
    }
    return std::nullopt;
  }

  static std::int32_t Version(const settings::SettingsRecord& record) {
    return record.Get(settings::fields::Version);
  }
  static bool OfAnotherVersion(const settings::SettingsRecord& record) {
    return Version(record) != settings::kSupportedVersion;
  }

  std::string VersionText(const settings::SettingsRecord& record) const {
    return file_.ShownPath() + " is for ZOK version " + std::to_string(Version(record)) +
           "; this program is for version " + std::to_string(settings::kSupportedVersion);
  }

  // Goes to standard error, so that the output of show or export holds nothing but the settings
  // text.
  void WarnOfVersion(const settings::SettingsRecord& record) {
    if (OfAnotherVersion(record)) {
      PrintToError({"warning: " + VersionText(record)});
    }
  }

  // Loads, applies every assignment or none, writes the settings that changed (never on a dry run),
  // and reports what changed. The file stays locked from the read to the write, so that a second
  // command changing it waits.
  int Change(const std::vector<Assignment>& assignments) {
    settings::SettingsRecord record;
    if (const std::optional<std::string> failure = file_.LoadForChange(record)) {
      return Complain(ExitCode::FileError, {*failure});
    }
    // Tested after the load, since the version is in the file, and before the assignments, so that
    // their refusals are not mixed in. With --any-version the change goes on without a warning.
    if (OfAnotherVersion(record) && !anyVersion_) {
      return Refuse({VersionText(record) + "; nothing written (--any-version writes all the same)"});
    }
    // ApplyAssignments changes record in place, so the old state is kept for the comparison and
    // for WriteChanges, which takes both.
    const settings::SettingsRecord before = record;
    const std::vector<std::string> refusals = ApplyAssignments(record, assignments, machine_);
    if (!refusals.empty()) return Refuse(refusals);
    const ChangeReport report = CompareRecords(before, record, options_.dryRun);
    // When the bytes come out alike nothing is written, the report says so, and the command still
    // ends with Success.
    if (report.changed && !report.dryRun) {
      if (const std::optional<std::string> failure = file_.WriteChanges(before, record)) {
        return Complain(ExitCode::FileError, {*failure});
      }
    }
    Print(options_.json ? ChangeJson(file_.ShownPath(), Version(record), report)
                        : ChangeReportText(report, file_.ShownPath()));
    return Done();
  }

  CommandPorts& ports_;
  CommandOutput& output_;
  SettingsFile file_;
  bool anyVersion_;
  Options options_;
  fieldrules::MachineMegabytes machine_;
};

// Sets up the parser, runs it and passes on to Run. The options write straight into the locals
// here, so these are declared before parse is called and outlive it.
int RunCommand(const std::vector<std::string>& arguments, CommandPorts& ports, CommandOutput& output) {
  CLI::App app(kDescription, kProgramName);
  app.set_version_flag("--version", std::string(kProgramName) + " " + ZOK_VERSION);
  app.footer(SettingsHelp());
  // Lets an option of the program, such as --file, stand after the command's name. Subcommands
  // take this setting over when they are added, so it comes before the first add_subcommand.
  app.fallthrough();
  app.require_subcommand(1);

  std::string file;
  bool anyVersion = false;
  app.add_option("--file", file, "the settings file to use instead of the zok.zok beside this program")
      ->type_name("PATH");
  app.add_flag("--any-version", anyVersion, "let set and import write a file made for another version");

  Run::Options options;
  const auto addJson = [&options](CLI::App* command) {
    command->add_flag("--json", options.json, "write one JSON object instead of text");
  };
  const auto addDryRun = [&options](CLI::App* command) {
    command->add_flag("--dry-run", options.dryRun, "check and report the change, but write nothing");
  };
  // Before the command's name too, where a script puts every option of the program first.
  app.add_flag("--json", options.json,
               "show, get, set, import and check write one JSON object instead of text");
  app.add_flag("--dry-run", options.dryRun, "set and import check and report the change, but write nothing");

  addJson(app.add_subcommand("show", "every setting, one \"Name = value\" line each"));
  CLI::App* get = app.add_subcommand("get", "the values of the named settings, one per line");
  std::vector<std::string> names;
  get->add_option("NAME", names, "a setting's name")->required();
  addJson(get);
  CLI::App* set = app.add_subcommand(
      "set", "check every assignment, then write them all or none, and report what changed");
  addJson(set);
  addDryRun(set);
  std::vector<std::string> assignments;
  set->add_option("ASSIGNMENT", assignments, "a setting's name, \"=\" and its new value")
      ->type_name("NAME=VALUE")
      ->required();
  CLI::App* exportText = app.add_subcommand("export", "the same text as show, to import elsewhere");
  CLI::App* import = app.add_subcommand(
      "import", "check every line of a file written by export, then write once, and report what changed");
  addJson(import);
  addDryRun(import);
  std::string source;
  import->add_option("FILE", source, "the text to import; - reads standard input")->required();
  CLI::App* check = app.add_subcommand("check", "report what the dialog would report about the file");
  addJson(check);

  try {
    // CLI11 takes a vector of arguments last first, as it pops them from the back.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    // Help and the version go through the checked output like any other; the parser's complaints,
    // which repeat the arguments, are shown line by line like the program's own.
    std::ostringstream shown;
    std::ostringstream complaint;
    const int status = app.exit(error, shown, complaint);
    output.Write(shown.str());
    std::istringstream lines(complaint.str());
    for (std::string line; std::getline(lines, line);)
      ports.err << ports.console.ToConsole(PrintableLine(line)) << '\n';
    return status == 0 ? 0 : static_cast<int>(ExitCode::UsageError);
  }

  // The parser does not catch these: --dry-run and --json are also options of the program, so it
  // accepts them beside a command that has no use for them.
  const bool changing = app.got_subcommand(set) || app.got_subcommand(import);
  if ((options.dryRun && !changing) || (options.json && app.got_subcommand(exportText))) {
    ports.err << kProgramName << ": "
              << (options.dryRun && !changing ? "--dry-run goes with set and import only"
                                              : "--json does not go with export, whose text is for import")
              << '\n';
    return static_cast<int>(ExitCode::UsageError);
  }

  Run run(ports, output, file, anyVersion, options);
  if (app.got_subcommand(get)) return run.Get(names);
  if (app.got_subcommand(set)) return run.Set(assignments);
  if (app.got_subcommand(import)) return run.Import(source);
  if (app.got_subcommand(check)) return run.Check();
  if (app.got_subcommand(exportText)) return run.Export();
  // The other commands are handled above and the parser insists on exactly one, so this one is
  // show.
  return run.Show();
}

}  // namespace

int RunSettingsCommand(const std::vector<std::string>& arguments, CommandPorts& ports) {
  CommandOutput output(ports.out, ports.console);
  const int status = RunCommand(arguments, ports, output);
  // Whatever the command said, output that never arrived must not pass for done.
  output.Check();
  // A failed output replaces the command's status, even that of a refusal. After set or import the
  // settings file may by then be changed already, because the report is printed after the write.
  if (!output.Failure()) return status;
  ports.err << kProgramName << ": " << *output.Failure() << '\n';
  return static_cast<int>(ExitCode::FileError);
}

}  // namespace cli
