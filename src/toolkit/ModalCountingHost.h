#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "toolkit/Host.h"

namespace toolkit {

// Forwards to the window system's host and counts the modal windows shown through it, so that the
// form can tell when a box or dialog came up during one of its moves; `beforeModal` runs just before
// each one comes up.
class ModalCountingHost final : public Host {
 public:
  ModalCountingHost(Host& inner, std::function<void()> beforeModal)
      : inner_(inner), beforeModal_(std::move(beforeModal)) {}

  std::uint64_t ModalsShown() const { return modalsShown_; }

  platform::BoxResult ShowMessage(platform::BoxKind kind, const std::string& text) override {
    Showing();
    return inner_.ShowMessage(kind, text);
  }
  OpenResult RunOpenDialog(OpenDialog& dialog) override {
    Showing();
    return inner_.RunOpenDialog(dialog);
  }
  bool RunColorDialog(ColorDialog& dialog) override {
    Showing();
    return inner_.RunColorDialog(dialog);
  }
  void EndEventLoop() override { inner_.EndEventLoop(); }
  void EndProcess(int exitCode) override { inner_.EndProcess(exitCode); }
  void SetHintHidePause(int milliseconds) override { inner_.SetHintHidePause(milliseconds); }

 private:
  void Showing() {
    ++modalsShown_;
    beforeModal_();
  }

  Host& inner_;
  std::function<void()> beforeModal_;
  std::uint64_t modalsShown_ = 0;
};

}  // namespace toolkit
