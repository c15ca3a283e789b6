#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace faults_test {

// A child process that keeps rewriting the settings file from byte 590 to its end with changing
// patterns, as the monitor may while the dialog is open. It never touches the record's bytes.
class SecondWriter {
 public:
  // Starts the child and waits until its first rewrite is done.
  SecondWriter(const std::string& path, std::size_t fileSize);
  ~SecondWriter();
  SecondWriter(const SecondWriter&) = delete;
  SecondWriter& operator=(const SecondWriter&) = delete;

  bool Running() const { return child_ > 0; }

  // Waits until the bytes from 590 onward have changed at least once since the call.
  bool WaitForARewrite();

  // Asks the child to stop: it writes one last pattern, announces which and exits. The number of
  // that pattern, or nothing when the child failed or did not answer in time.
  std::optional<std::uint32_t> Stop();

  // The bytes from 590 onward as the child writes them in round `round`.
  static std::vector<std::uint8_t> Pattern(std::size_t size, std::uint32_t round);

  // Nothing here waits longer than this; the child gives up rewriting after it too.
  static constexpr std::chrono::seconds kTimeLimit{10};

 private:
  [[noreturn]] static void RunChild(int fd, std::uint8_t* buffer, std::size_t tailSize, int stopFd,
                                    int reportFd);
  std::vector<std::uint8_t> ReadTail() const;
  bool ReadReport(void* data, std::size_t size);
  void Kill();

  std::string path_;
  std::size_t tailSize_;
  pid_t child_ = -1;
  int stopFd_ = -1;    // closing it tells the child to stop
  int reportFd_ = -1;  // the child's "running" byte, then its last round
};

}  // namespace faults_test
