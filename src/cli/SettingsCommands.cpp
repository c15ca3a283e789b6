#include "cli/SettingsCommands.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "cli/Assignments.h"
#include "cli/ExitCode.h"
#include "cli/NamedSettings.h"
#include "cli/RecordCheck.h"
#include "cli/SettingsFile.h"
#include "cli/SettingsText.h"
#include "settings/SettingsStorage.h"

namespace cli {
namespace {

constexpr char kProgramName[] = "zok-settings";

constexpr char kDescription[] =
    "Reads, checks and changes zok.zok, the settings file of the ZOK memory monitor, with the rules of "
    "its settings dialog. By default the zok.zok beside this program is used.";

constexpr char kFooter[] =
    "Settings, by their names in the file (any case): CPUUpdate, MemUpdate, Delay (seconds, 1 and up); "
    "CPULimit (percent, 1 to 100); FreePhysLimit, PhysSndLimit, VirtSndLimit (megabytes, 1 to the "
    "machine's memory, at most 2047); MemFree, LogEnabled (on, off); SoundMode (off, default, wav); "
    "WAVFile, LogFile (paths of at most 254 bytes); BackColor, TextColor, LowColor, MedColor, HighColor "
    "(#rrggbb).\n\n"
    "Exit status: 0 done; 1 check found something to report; 2 usage error; 3 a name, value or line "
    "refused, nothing written; 4 a file could not be read or written.";

class Run {
 public:
  Run(CommandPorts& ports, const std::string& file, bool anyVersion)
      : ports_(ports),
        file_(ports.files,
              file.empty() ? settings::SettingsPathBeside(ports.files.ExecutablePath()) : WithFolder(file)),
        anyVersion_(anyVersion),
        machine_(fieldrules::MachineMegabytes::Of(ports.system.GlobalMemoryStatus())) {}

  int Show() {
    settings::SettingsRecord record;
    if (const std::optional<int> failed = Load(record)) return *failed;
    WarnOfVersion(record);
    Print(SettingsText(record));
    return Done();
  }

  int Get(const std::vector<std::string>& names) {
    std::vector<const NamedSetting*> settings;
    std::vector<std::string> unknown;
    for (const std::string& name : names) {
      settings.push_back(FindSetting(name));
      if (settings.back() == nullptr) unknown.push_back(NotASettingReason(name));
    }
    if (!unknown.empty()) return Refuse(unknown);
    settings::SettingsRecord record;
    if (const std::optional<int> failed = Load(record)) return *failed;
    WarnOfVersion(record);
    std::string text;
    for (const NamedSetting* setting : settings) text += ValueText(record, *setting) + "\n";
    Print(text);
    return Done();
  }

  int Set(const std::vector<std::string>& arguments) {
    std::vector<std::string> malformed;
    const std::vector<Assignment> assignments = ReadAssignmentArguments(arguments, malformed);
    if (!malformed.empty()) return Complain(ExitCode::UsageError, malformed);
    return Change(assignments);
  }

  int Import(const std::string& source) {
    const std::optional<std::string> text = ReadSource(source);
    if (!text) return Complain(ExitCode::FileError, {"cannot read " + source});
    const std::optional<std::string> recordText = ports_.console.ToRecord(*text);
    if (!recordText) {
      return Refuse({source + " holds characters that the code page of the settings file cannot hold"});
    }
    const ImportText read = ReadImportText(*recordText);
    if (!read.malformed.empty()) return Refuse(read.malformed);
    return Change(read.assignments);
  }

  int Check() {
    settings::SettingsRecord record;
    if (const std::optional<int> failed = Load(record)) return *failed;
    const std::vector<std::string> findings = CheckRecord(record, machine_);
    std::string text;
    for (const std::string& finding : findings) text += finding + "\n";
    Print(text);
    return static_cast<int>(findings.empty() ? ExitCode::Success : ExitCode::Findings);
  }

 private:
  // A bare file name is the one in the current folder.
  static std::string WithFolder(const std::string& path) {
    return path.find('/') == std::string::npos ? "./" + path : path;
  }

  static int Done() { return static_cast<int>(ExitCode::Success); }

  int Complain(ExitCode code, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
      ports_.err << kProgramName << ": " << ports_.console.ToConsole(line) << '\n';
    return static_cast<int>(code);
  }
  int Refuse(const std::vector<std::string>& lines) { return Complain(ExitCode::Refused, lines); }

  void Print(const std::string& recordText) {
    ports_.out << ports_.console.ToConsole(recordText) << std::flush;
  }

  std::optional<int> Load(settings::SettingsRecord& record) {
    if (const std::optional<std::string> failure = file_.Load(record)) {
      return Complain(ExitCode::FileError, {*failure});
    }
    return std::nullopt;
  }

  std::string VersionText(const settings::SettingsRecord& record) const {
    return file_.Path() + " is for ZOK version " + std::to_string(record.Get(settings::fields::Version)) +
           "; this program is for version " + std::to_string(settings::kSupportedVersion);
  }

  void WarnOfVersion(const settings::SettingsRecord& record) {
    if (record.Get(settings::fields::Version) != settings::kSupportedVersion) {
      Complain(ExitCode::Success, {"warning: " + VersionText(record)});
    }
  }

  // Loads, applies every assignment or none, and writes once when something changed.
  int Change(const std::vector<Assignment>& assignments) {
    settings::SettingsRecord record;
    if (const std::optional<int> failed = Load(record)) return *failed;
    if (record.Get(settings::fields::Version) != settings::kSupportedVersion && !anyVersion_) {
      return Refuse({VersionText(record) + "; nothing written (--any-version writes all the same)"});
    }
    const settings::SettingsRecord before = record;
    const std::vector<std::string> refusals = ApplyAssignments(record, assignments, machine_);
    if (!refusals.empty()) return Refuse(refusals);
    // Writing the same bytes back could only undo another writer's change made meanwhile.
    if (record.Bytes() == before.Bytes()) return Done();
    if (const std::optional<std::string> failure = file_.Save(record)) {
      return Complain(ExitCode::FileError, {*failure});
    }
    return Done();
  }

  std::optional<std::string> ReadSource(const std::string& source) {
    std::ostringstream text;
    if (source == "-") {
      text << ports_.input.rdbuf();
      return text.str();
    }
    std::ifstream in(source, std::ios::binary);
    if (!in) return std::nullopt;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
  }

  CommandPorts& ports_;
  SettingsFile file_;
  bool anyVersion_;
  fieldrules::MachineMegabytes machine_;
};

}  // namespace

int RunSettingsCommand(const std::vector<std::string>& arguments, CommandPorts& ports) {
  CLI::App app(kDescription, kProgramName);
  app.set_version_flag("--version", std::string(kProgramName) + " " + ZOK_VERSION);
  app.footer(kFooter);
  app.fallthrough();
  app.require_subcommand(1);

  std::string file;
  bool anyVersion = false;
  app.add_option("--file", file, "the settings file to use instead of the zok.zok beside this program")
      ->type_name("PATH");
  app.add_flag("--any-version", anyVersion, "let set and import write a file made for another version");

  app.add_subcommand("show", "every setting, one \"Name = value\" line each");
  CLI::App* get = app.add_subcommand("get", "the values of the named settings, one per line");
  std::vector<std::string> names;
  get->add_option("NAME", names, "a setting's name")->required();
  CLI::App* set = app.add_subcommand("set", "check every assignment, then write them all or none");
  std::vector<std::string> assignments;
  set->add_option("ASSIGNMENT", assignments, "a setting's name, \"=\" and its new value")
      ->type_name("NAME=VALUE")
      ->required();
  app.add_subcommand("export", "the same text as show, to import elsewhere");
  CLI::App* import =
      app.add_subcommand("import", "check every line of a file written by export, then write once");
  std::string source;
  import->add_option("FILE", source, "the text to import; - reads standard input")->required();
  CLI::App* check = app.add_subcommand("check", "report what the dialog would report about the file");

  try {
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    const int status = app.exit(error, ports.out, ports.err);
    return status == 0 ? 0 : static_cast<int>(ExitCode::UsageError);
  }

  Run run(ports, file, anyVersion);
  if (app.got_subcommand(get)) return run.Get(names);
  if (app.got_subcommand(set)) return run.Set(assignments);
  if (app.got_subcommand(import)) return run.Import(source);
  if (app.got_subcommand(check)) return run.Check();
  // show and export write the same text.
  return run.Show();
}

}  // namespace cli
