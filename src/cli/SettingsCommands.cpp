#include "cli/SettingsCommands.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <sstream>

#include "cli/Assignments.h"
#include "cli/CommandOutput.h"
#include "cli/ExitCode.h"
#include "cli/MessageLines.h"
#include "cli/NamedSettings.h"
#include "cli/RecordCheck.h"
#include "cli/SettingsFile.h"
#include "cli/SettingsText.h"
#include "settings/SettingsStorage.h"

namespace cli {
namespace {

constexpr char kProgramName[] = "zok-settings";

// A settings text is a few hundred bytes; anything this large is not one.
constexpr std::size_t kLargestImport = 1 << 20;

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
  Run(CommandPorts& ports, CommandOutput& output, std::string file, bool anyVersion)
      : ports_(ports),
        output_(output),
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
    const bool standardInput = source == "-";
    const std::string name = standardInput ? "standard input" : source;
    const platform::TextRead read = standardInput ? ports_.texts.ReadStandardInput(kLargestImport)
                                                  : ports_.texts.ReadFile(source, kLargestImport);
    switch (read.outcome) {
      case platform::TextRead::Outcome::NotARegularFile:
        return Complain(ExitCode::FileError,
                        {name + " is not a regular file: import reads a settings text from a file or from "
                                "standard input; nothing written"});
      case platform::TextRead::Outcome::TooLarge:
        return Complain(ExitCode::FileError,
                        {name + " is larger than 1 MiB, far more than any settings text; nothing written"});
      case platform::TextRead::Outcome::Failed:
        return Complain(ExitCode::FileError,
                        {"cannot read " + name + ": " + read.reason + "; nothing written"});
      case platform::TextRead::Outcome::Read:
        break;
    }
    const platform::RecordText recordText = ports_.console.ToRecord(read.text);
    if (!recordText.text) {
      return Refuse({"line " + std::to_string(recordText.line) + ": " + CodePointText(recordText.character) +
                     " is a character that the code page of the settings file cannot hold"});
    }
    const ImportText text = ReadImportText(*recordText.text);
    if (!text.malformed.empty()) return Refuse(text.malformed);
    return Change(text.assignments);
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

  // "U+00E9": a character named without needing to show it.
  static std::string CodePointText(std::uint32_t character) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string digits;
    for (; character != 0 || digits.size() < 4; character >>= 4)
      digits.insert(digits.begin(), kDigits[character & 0xF]);
    return "U+" + digits;
  }

  int Complain(ExitCode code, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
      ports_.err << kProgramName << ": " << ports_.console.ToConsole(PrintableLine(line)) << '\n';
    return static_cast<int>(code);
  }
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

  CommandPorts& ports_;
  CommandOutput& output_;
  SettingsFile file_;
  bool anyVersion_;
  fieldrules::MachineMegabytes machine_;
};

int RunCommand(const std::vector<std::string>& arguments, CommandPorts& ports, CommandOutput& output) {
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

  Run run(ports, output, file, anyVersion);
  if (app.got_subcommand(get)) return run.Get(names);
  if (app.got_subcommand(set)) return run.Set(assignments);
  if (app.got_subcommand(import)) return run.Import(source);
  if (app.got_subcommand(check)) return run.Check();
  // show and export write the same text.
  return run.Show();
}

}  // namespace

int RunSettingsCommand(const std::vector<std::string>& arguments, CommandPorts& ports) {
  CommandOutput output(ports.out, ports.console);
  const int status = RunCommand(arguments, ports, output);
  // Whatever the command said, output that never arrived must not pass for done.
  output.Check();
  if (!output.Failure()) return status;
  ports.err << kProgramName << ": " << *output.Failure() << '\n';
  return static_cast<int>(ExitCode::FileError);
}

}  // namespace cli
