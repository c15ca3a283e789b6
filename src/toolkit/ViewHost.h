#pragma once

#include <optional>

#include "toolkit/Host.h"

namespace toolkit {

// What every view's host does alike: it notes the form's requests to end the event loop and the
// process, and has no tooltips to time. The view's own host adds the boxes, the dialogs and the way
// its window system's event loop ends.
class ViewHost : public Host {
 public:
  void EndEventLoop() final {
    eventLoopEndRequested_ = true;
    QuitEventLoop();
  }
  void EndProcess(int exitCode) final { processExitCode_ = exitCode; }
  void SetHintHidePause(int /*milliseconds*/) final {
    // No control of the dialog has a tooltip, so there is nothing to time.
  }

  // Set once the form asked to end the program before its window was ever shown.
  std::optional<int> ProcessExitCode() const { return processExitCode_; }
  bool EventLoopEndRequested() const { return eventLoopEndRequested_; }

 protected:
  // Takes effect once the running handler has returned to the loop.
  virtual void QuitEventLoop() = 0;

 private:
  std::optional<int> processExitCode_;
  bool eventLoopEndRequested_ = false;
};

}  // namespace toolkit
