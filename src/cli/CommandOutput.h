#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/ConsoleText.h"

namespace cli {

// Standard output as a command writes it: record text in the console's form, each piece flushed,
// and the first failure kept with the system's reason, so that output which never arrived is not
// reported as done.
class CommandOutput {
 public:
  CommandOutput(std::ostream& out, platform::ConsoleText& console) : out_(out), console_(console) {}

  void Write(std::string_view recordText);
  // Flushes what others wrote to the stream directly, and checks it.
  void Check();

  // Why the output could not be written; nothing while all of it was.
  const std::optional<std::string>& Failure() const { return failure_; }

 private:
  void Flushed();

  std::ostream& out_;
  platform::ConsoleText& console_;
  std::optional<std::string> failure_;
};

}  // namespace cli
