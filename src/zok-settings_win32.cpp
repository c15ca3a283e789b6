// The entry point of zok-settings.exe, a console program: the arguments arrive as UTF-16 and are
// taken in the ANSI code page the settings file keeps its text in, or refused.

#include <windows.h>

#include <algorithm>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ExitCode.h"
#include "cli/SettingsCommands.h"
#include "platform/win32/AnsiText.h"
#include "platform/win32/WideConsoleOutput.h"
#include "platform/win32/Win32ConsoleText.h"
#include "platform/win32/Win32FileAccess.h"
#include "platform/win32/Win32SystemInfo.h"
#include "platform/win32/Win32TextReader.h"

namespace {

constexpr char kFileOption[] = "--file";

// The program's paths use '/' between folders, as the file access expects them.
void UseForwardSlashes(std::string& path) {
  std::replace(path.begin(), path.end(), '\\', '/');
}

// "/?" asks for help, as with the system's own commands; the settings file's path may be typed
// with backslashes.
void FollowWindowsHabits(std::vector<std::string>& arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string& argument = arguments[i];
    if (argument == "/?") argument = "--help";
    if (argument == kFileOption && i + 1 < arguments.size()) UseForwardSlashes(arguments[i + 1]);
    if (argument.rfind(std::string(kFileOption) + "=", 0) == 0) UseForwardSlashes(argument);
  }
}

// An argument in the code page of the settings file. A path given to --file that the code page
// cannot hold still names its file: by its shown form, which the file access opens by the wide path.
std::optional<std::string> ArgumentText(platform::Win32FileAccess& files, const wchar_t* previous,
                                        std::wstring_view argument) {
  if (std::optional<std::string> text = platform::AnsiFromWide(argument)) return text;
  const std::wstring fileOption = L"--file";
  if (previous != nullptr && previous == fileOption) return files.NameWidePath(std::wstring(argument));
  const std::wstring joined = fileOption + L"=";
  if (argument.starts_with(joined))
    return std::string(kFileOption) + "=" + files.NameWidePath(std::wstring(argument.substr(joined.size())));
  return std::nullopt;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  const platform::WideConsoleOutput consoleOut(STD_OUTPUT_HANDLE, std::cout);
  const platform::WideConsoleOutput consoleErr(STD_ERROR_HANDLE, std::cerr);
  platform::Win32ConsoleText console;
  try {
    platform::Win32FileAccess files;
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
      const std::optional<std::string> argument = ArgumentText(files, i > 1 ? argv[i - 1] : nullptr, argv[i]);
      if (!argument) {
        std::cerr << "zok-settings: argument " << i
                  << " holds characters that the code page of the settings file cannot hold\n";
        return static_cast<int>(cli::ExitCode::Refused);
      }
      arguments.push_back(*argument);
    }
    FollowWindowsHabits(arguments);
    platform::Win32SystemInfo system;
    platform::Win32TextReader texts;
    cli::CommandPorts ports{files, system, console, texts, std::cout, std::cerr};
    return cli::RunSettingsCommand(arguments, ports);
  } catch (const std::exception& failure) {
    std::cerr << "zok-settings: " << failure.what() << '\n';
  }
  return static_cast<int>(cli::ExitCode::Internal);
}
