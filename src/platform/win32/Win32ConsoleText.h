#pragma once

#include "platform/ConsoleText.h"

namespace platform {

// The record keeps the ANSI code page. The program's text is UTF-8 (without a byte-order mark),
// which a console is shown through its wide interface (WideConsoleOutput). An imported text may be
// UTF-8 or UTF-16 with a byte-order mark, UTF-8 without one, or else the ANSI code page; never the
// console's OEM code page, which no editor writes.
class Win32ConsoleText : public ConsoleText {
 public:
  RecordText ToRecord(std::string_view imported) override;
  std::string ToConsole(std::string_view record) override;
};

}  // namespace platform
