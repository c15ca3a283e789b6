/*
 * Forks a child that overwrites a file's tail in numbered rounds, while the parent watches the
 * file and talks to the child over two pipes. The child reports one byte after its first round,
 * and its last round's number once the stop pipe closes or its time is up. A round's bytes follow
 * from its number alone, so Pattern can rebuild what was written last.
 */
#include "SecondWriter.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace faults_test {
namespace {

constexpr off_t kTailStart = 590;

using Clock = std::chrono::steady_clock;

// Allocation-free, so that the child can use it.
void FillPattern(std::uint8_t* out, std::size_t size, std::uint32_t round) {
  // The cast keeps the low eight bits: round 1 starts 38, 51, 64 and round 2 starts 69, 82, 95.
  // Neighbouring rounds differ in every byte.
  for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<std::uint8_t>(i * 13 + round * 31 + 7);
}

// Nanoseconds are ignored, so 1.9 s to 11.0 s counts as 10.
long ElapsedSeconds(const timespec& since) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec - since.tv_sec;
}

// Never negative, because poll takes a negative timeout as no limit.
int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

std::vector<std::uint8_t> SecondWriter::Pattern(std::size_t size, std::uint32_t round) {
  std::vector<std::uint8_t> bytes(size);
  FillPattern(bytes.data(), size, round);
  return bytes;
}

SecondWriter::SecondWriter(const std::string& path, std::size_t fileSize)
    : path_(path), tailSize_(fileSize - kTailStart) {
  const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
  int stop[2];
  int report[2];
  if (fd < 0 || pipe2(stop, O_CLOEXEC) != 0 || pipe2(report, O_CLOEXEC) != 0)
    throw std::runtime_error("cannot prepare the second writer");
  // The child only runs system calls from here on, into memory taken before the fork.
  std::vector<std::uint8_t> buffer(tailSize_);
  child_ = fork();
  if (child_ == 0) {
    // While the child held its own copy of this write end, the parent's close would not show as a
    // hang-up.
    close(stop[1]);
    close(report[0]);
    RunChild(fd, buffer.data(), tailSize_, stop[0], report[1]);
  }
  close(fd);
  close(stop[0]);
  // With the parent's copy closed, a child that dies ends the read at once instead of at the
  // deadline.
  close(report[1]);
  stopFd_ = stop[1];
  reportFd_ = report[0];
  if (child_ < 0) throw std::runtime_error("fork failed");
  char running = 0;
  // A child that fails to report is killed, which the caller sees as Running() being false.
  if (!ReadReport(&running, 1) || running != 'R') Kill();
}

SecondWriter::~SecondWriter() {
  Kill();
  if (stopFd_ >= 0) close(stopFd_);
  if (reportFd_ >= 0) close(reportFd_);
}

void SecondWriter::RunChild(int fd, std::uint8_t* buffer, std::size_t tailSize, int stopFd, int reportFd) {
  timespec started{};
  clock_gettime(CLOCK_MONOTONIC, &started);
  const auto rewrite = [&](std::uint32_t round) {
    FillPattern(buffer, tailSize, round);
    if (pwrite(fd, buffer, tailSize, kTailStart) != static_cast<ssize_t>(tailSize)) _exit(2);
  };
  std::uint32_t round = 1;
  rewrite(round);
  if (write(reportFd, "R", 1) != 1) _exit(3);
  for (;;) {
    pollfd stop{stopFd, POLLIN, 0};
    // A zero timeout only looks: poll returns nonzero once the parent has closed its end.
    if (poll(&stop, 1, 0) != 0 || ElapsedSeconds(started) >= kTimeLimit.count()) break;
    rewrite(++round);
  }
  // Written before it is announced, so the file already holds the reported round.
  rewrite(++round);
  if (write(reportFd, &round, sizeof round) != sizeof round) _exit(4);
  _exit(0);
}

std::vector<std::uint8_t> SecondWriter::ReadTail() const {
  std::vector<std::uint8_t> tail(tailSize_);
  const int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    if (pread(fd, tail.data(), tail.size(), kTailStart) != static_cast<ssize_t>(tail.size())) tail.clear();
    close(fd);
  }
  return tail;
}

bool SecondWriter::WaitForARewrite() {
  const std::vector<std::uint8_t> seen = ReadTail();
  const Clock::time_point deadline = Clock::now() + kTimeLimit;
  while (Running() && Clock::now() < deadline) {
    if (ReadTail() != seen) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

bool SecondWriter::ReadReport(void* data, std::size_t size) {
  const Clock::time_point deadline = Clock::now() + kTimeLimit;
  auto* out = static_cast<char*>(data);
  while (size > 0) {
    // One deadline covers all the pieces of a split report.
    pollfd ready{reportFd_, POLLIN, 0};
    if (poll(&ready, 1, MillisecondsLeft(deadline)) <= 0) return false;
    const ssize_t count = read(reportFd_, out, size);
    if (count <= 0) return false;
    out += count;
    size -= static_cast<std::size_t>(count);
  }
  return true;
}

std::optional<std::uint32_t> SecondWriter::Stop() {
  if (!Running()) return std::nullopt;
  close(stopFd_);
  stopFd_ = -1;
  std::uint32_t lastRound = 0;
  if (!ReadReport(&lastRound, sizeof lastRound)) {
    Kill();
    return std::nullopt;
  }
  // It has announced its last round, so it exits at once.
  int status = 0;
  const pid_t child = child_;
  // Cleared before the wait, so that the destructor's Kill cannot signal a process id already
  // reaped.
  child_ = -1;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return std::nullopt;
  return lastRound;
}

void SecondWriter::Kill() {
  if (!Running()) return;
  kill(child_, SIGKILL);
  waitpid(child_, nullptr, 0);
  child_ = -1;
}

}  // namespace faults_test
