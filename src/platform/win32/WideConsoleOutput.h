#pragma once

#include <streambuf>
#include <string>

namespace platform {

// Standard output or error while it is a console: the program's UTF-8 text shown through the
// console's wide interface, so that every character appears as itself whatever the console's code
// page. Installed on a C++ stream for as long as the object lives; a file or a pipe keeps the
// stream's own buffer and gets the UTF-8 bytes.
class WideConsoleOutput : public std::streambuf {
 public:
  // `which` is STD_OUTPUT_HANDLE or STD_ERROR_HANDLE; `stream` is std::cout or std::cerr.
  WideConsoleOutput(unsigned long which, std::ostream& stream);
  ~WideConsoleOutput() override;
  WideConsoleOutput(const WideConsoleOutput&) = delete;
  WideConsoleOutput& operator=(const WideConsoleOutput&) = delete;

 protected:
  int_type overflow(int_type character) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  // Writes every whole character held; a character cut at the end waits for its remaining bytes.
  int sync() override;

 private:
  void* console_ = nullptr;
  std::ostream& stream_;
  std::streambuf* replaced_ = nullptr;
  std::string pending_;
};

}  // namespace platform
