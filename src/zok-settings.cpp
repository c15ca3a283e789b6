// The entry point of zok-settings on Linux: the settings file from the command line.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/ExitCode.h"
#include "cli/SettingsCommands.h"
#include "platform/posix/BytesConsoleText.h"
#include "platform/posix/LinuxSystemInfo.h"
#include "platform/posix/PosixFileAccess.h"
#include "platform/posix/PosixTextReader.h"

// Wires the POSIX ports to the settings command, whose result becomes the exit status. The
// program's own name, argv[0], is not passed on.
int main(int argc, char* argv[]) {
  try {
    platform::PosixFileAccess files;
    platform::LinuxSystemInfo system;
    platform::BytesConsoleText console;
    platform::PosixTextReader texts;
    cli::CommandPorts ports{files, system, console, texts, std::cout, std::cerr};
    return cli::RunSettingsCommand(std::vector<std::string>(argv + 1, argv + argc), ports);
  } catch (const std::exception& failure) {
    std::cerr << "zok-settings: " << failure.what() << '\n';
  }
  // Reached only after a caught exception, since the try block otherwise returns; the message has
  // gone to standard error by then.
  return static_cast<int>(cli::ExitCode::Internal);
}
