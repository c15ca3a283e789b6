#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// An imported text as the record keeps it, or, when the record's code page cannot hold all of it,
// the first character it cannot hold and the line that character is on.
struct RecordText {
  std::optional<std::string> text;
  std::size_t line = 0;         // counted from 1
  std::uint32_t character = 0;  // its Unicode code point
};

// Text between a console program and the settings record. The record keeps its paths in the code
// page the monitor reads them in; the text the program reads and writes has one documented form
// on each system (the README and the manual page state it).
class ConsoleText {
 public:
  virtual ~ConsoleText() = default;

  // A text read for import, in any of the forms this system accepts, as the record keeps it.
  virtual RecordText ToRecord(std::string_view imported) = 0;

  // Record text in the program's text form, as standard output and error take it.
  virtual std::string ToConsole(std::string_view record) = 0;
};

}  // namespace platform
