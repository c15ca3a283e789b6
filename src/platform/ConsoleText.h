#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Text between a console program and the settings record. The record keeps its paths in the code
// page the monitor reads them in; the console may use another.
class ConsoleText {
 public:
  virtual ~ConsoleText() = default;

  // Console text as the record keeps it; nullopt when the record's code page cannot hold it.
  virtual std::optional<std::string> ToRecord(std::string_view console) = 0;

  // Record text for the console. Characters the console cannot show may be replaced.
  virtual std::string ToConsole(std::string_view record) = 0;
};

}  // namespace platform
