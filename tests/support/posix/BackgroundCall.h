#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace test_support {

// A call run on a thread of its own, so that a test can see whether it waits for something.
class BackgroundCall {
 public:
  explicit BackgroundCall(std::function<void()> call)
      : thread_([this, call = std::move(call)] {
          call();
          ended_ = true;
        }) {}
  ~BackgroundCall() { thread_.join(); }
  BackgroundCall(const BackgroundCall&) = delete;
  BackgroundCall& operator=(const BackgroundCall&) = delete;

  // Whether the call has returned within this many milliseconds.
  bool EndsWithin(int milliseconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!ended_ && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return ended_;
  }

 private:
  std::atomic<bool> ended_ = false;
  std::thread thread_;
};

}  // namespace test_support
