#pragma once

#include "platform/ConsoleText.h"

namespace platform {

// The console's code pages on one side, the ANSI code page of the record on the other.
class Win32ConsoleText : public ConsoleText {
 public:
  std::optional<std::string> ToRecord(std::string_view console) override;
  std::string ToConsole(std::string_view record) override;
};

}  // namespace platform
