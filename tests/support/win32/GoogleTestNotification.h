// GoogleTest's Notification, for compilers whose standard library has no std::mutex and no
// std::condition_variable, the Win32-thread mingw-w64 ones among them: the build puts this header
// before every other in GoogleTest and in the tests. Only GoogleTest's own thread helpers use it.
#pragma once

#include <atomic>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing::internal {

// Holds back the threads that wait on it until the thread that made it notifies them.
class Notification {
 public:
  Notification() = default;
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;

  void Notify() { notified_.store(true, std::memory_order_release); }

  void WaitForNotification() {
    while (!notified_.load(std::memory_order_acquire)) {
    }
  }

 private:
  std::atomic<bool> notified_{false};
};

}  // namespace testing::internal
