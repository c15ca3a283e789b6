#pragma once

#include "platform/TextReader.h"

namespace platform {

// Texts read with POSIX calls; a failure's reason is strerror's.
class PosixTextReader : public TextReader {
 public:
  TextRead ReadFile(const std::string& path, std::size_t limit) override;
  TextRead ReadStandardInput(std::size_t limit) override;
};

}  // namespace platform
