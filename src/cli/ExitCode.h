#pragma once

#include <array>
#include <string>
#include <string_view>

namespace cli {

// How `zok-settings` ends. Scripts rely on the numbers.
enum class ExitCode : int {
  Success = 0,
  Findings = 1,    // `check` found something the dialog would report
  UsageError = 2,  // the command line itself is wrong
  Refused = 3,     // a name, value or line refused by the rules; nothing was written
  FileError = 4,   // a file could not be read or written
  Internal = 5,    // the program itself failed (out of memory); nothing was written
};

// What each status means, as the help and the manual page both say it.
struct ExitStatusMeaning {
  ExitCode code;
  std::string_view meaning;
};

inline constexpr std::array kExitStatusMeanings{
    ExitStatusMeaning{ExitCode::Success, "done, whether or not anything had to change"},
    ExitStatusMeaning{ExitCode::Findings, "check found something to report"},
    ExitStatusMeaning{ExitCode::UsageError, "the command line is wrong"},
    ExitStatusMeaning{ExitCode::Refused, "a name, value or line was refused; nothing was written"},
    ExitStatusMeaning{ExitCode::FileError,
                      "a file could not be read or written, or the output could not be written"},
    ExitStatusMeaning{ExitCode::Internal, "the program itself failed; nothing was written"},
};

// The help's list of them, one status a line.
inline std::string ExitStatusText() {
  std::string text = "Exit status:";
  for (const ExitStatusMeaning& status : kExitStatusMeanings) {
    text += "\n  " + std::to_string(static_cast<int>(status.code)) + "  " + std::string(status.meaning);
  }
  return text;
}

}  // namespace cli
