#pragma once

#include "platform/ConsoleText.h"

namespace platform {

// On Linux the record's bytes are the file system's bytes, and so are the console's: nothing to convert.
class BytesConsoleText : public ConsoleText {
 public:
  std::optional<std::string> ToRecord(std::string_view console) override { return std::string(console); }
  std::string ToConsole(std::string_view record) override { return std::string(record); }
};

}  // namespace platform
