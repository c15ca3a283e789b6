#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/ConsoleText.h"
#include "platform/FileAccess.h"
#include "platform/SystemInfo.h"
#include "platform/TextReader.h"

namespace cli {

// What a run of `zok-settings` reaches outside itself.
struct CommandPorts {
  platform::FileAccess& files;
  platform::SystemInfo& system;
  platform::ConsoleText& console;
  platform::TextReader& texts;  // what `import` reads
  std::ostream& out;
  std::ostream& err;
};

// Runs one command line (the arguments after the program's name, in the record's code page) and
// returns the exit status, one of ExitCode.
int RunSettingsCommand(const std::vector<std::string>& arguments, CommandPorts& ports);

}  // namespace cli
