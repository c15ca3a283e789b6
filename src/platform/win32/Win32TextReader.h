#pragma once

#include "platform/TextReader.h"

namespace platform {

// Texts read with Win32 calls; a path is in the ANSI code page, a failure's reason the system's.
class Win32TextReader : public TextReader {
 public:
  TextRead ReadFile(const std::string& path, std::size_t limit) override;
  TextRead ReadStandardInput(std::size_t limit) override;
};

}  // namespace platform
