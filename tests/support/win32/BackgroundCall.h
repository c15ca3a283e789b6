#pragma once

#include <windows.h>

#include <functional>
#include <stdexcept>

namespace test_support {

// A call run on a thread of its own, so that a test can see whether it waits for something. A
// Win32 thread: the compilers here have no std::thread.
class BackgroundCall {
 public:
  explicit BackgroundCall(std::function<void()> call) : call_(std::move(call)) {
    thread_ = CreateThread(nullptr, 0, &BackgroundCall::Run, this, 0, nullptr);
    if (thread_ == nullptr) throw std::runtime_error("no thread for a background call");
  }
  ~BackgroundCall() {
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
  }
  BackgroundCall(const BackgroundCall&) = delete;
  BackgroundCall& operator=(const BackgroundCall&) = delete;

  // Whether the call has returned within this many milliseconds.
  bool EndsWithin(int milliseconds) {
    return WaitForSingleObject(thread_, static_cast<DWORD>(milliseconds)) == WAIT_OBJECT_0;
  }

 private:
  static DWORD WINAPI Run(void* self) {
    static_cast<BackgroundCall*>(self)->call_();
    return 0;
  }

  std::function<void()> call_;
  HANDLE thread_ = nullptr;
};

}  // namespace test_support
