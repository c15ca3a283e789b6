#pragma once

namespace cli {

// How `zok-settings` ends. Documented in its help and manual page: scripts rely on the numbers.
enum class ExitCode : int {
  Success = 0,
  Findings = 1,    // `check` found something the dialog would report
  UsageError = 2,  // the command line itself is wrong
  Refused = 3,     // a name, value or line refused by the rules; nothing was written
  FileError = 4,   // a file could not be read or written
  Internal = 5,    // the program itself failed (out of memory); nothing was written
};

}  // namespace cli
