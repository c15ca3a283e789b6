#include "cli/CommandOutput.h"

#include <cerrno>
#include <cstring>

namespace cli {

void CommandOutput::Write(std::string_view recordText) {
  errno = 0;
  out_ << console_.ToConsole(recordText);
  Flushed();
}

void CommandOutput::Check() {
  errno = 0;
  Flushed();
}

void CommandOutput::Flushed() {
  out_.flush();
  if (out_ || failure_) return;
  // The C library's streams leave the system's reason in errno; a stream of another kind may not.
  const std::string reason = errno != 0 ? std::strerror(errno) : "the system gave no reason";
  failure_ = "cannot write to standard output: " + reason;
}

}  // namespace cli
