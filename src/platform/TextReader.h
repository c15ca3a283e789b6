#pragma once

#include <cstddef>
#include <string>

namespace platform {

// How reading a text whole came out.
struct TextRead {
  enum class Outcome { Read, NotARegularFile, TooLarge, Failed };
  Outcome outcome = Outcome::Read;
  std::string text;    // every byte, when read
  std::string reason;  // the system's words, when it failed
};

// Reads a text whole or not at all, never more than `limit` bytes of it: a text longer than that
// is refused as soon as that shows, before it is held whole.
class TextReader {
 public:
  virtual ~TextReader() = default;

  // A named file: only a regular one, refused before any read when it is a directory, a device
  // or a FIFO, or when it is larger than the limit.
  virtual TextRead ReadFile(const std::string& path, std::size_t limit) = 0;
  // Standard input, whatever it is connected to.
  virtual TextRead ReadStandardInput(std::size_t limit) = 0;
};

}  // namespace platform
