#pragma once

#include <cstdint>
#include <string>

#include "toolkit/Host.h"

namespace toolkit {

// Forwards to the window system's host and counts the modal windows shown through it, so that the
// form can tell when a box or dialog came up between a press and its release.
class ModalCountingHost final : public Host {
 public:
  explicit ModalCountingHost(Host& inner) : inner_(inner) {}

  std::uint64_t ModalsShown() const { return modalsShown_; }

  platform::BoxResult ShowMessage(platform::BoxKind kind, const std::string& text) override {
    ++modalsShown_;
    return inner_.ShowMessage(kind, text);
  }
  OpenResult RunOpenDialog(OpenDialog& dialog) override {
    ++modalsShown_;
    return inner_.RunOpenDialog(dialog);
  }
  bool RunColorDialog(ColorDialog& dialog) override {
    ++modalsShown_;
    return inner_.RunColorDialog(dialog);
  }
  void EndEventLoop() override { inner_.EndEventLoop(); }
  void EndProcess(int exitCode) override { inner_.EndProcess(exitCode); }
  void SetHintHidePause(int milliseconds) override { inner_.SetHintHidePause(milliseconds); }

 private:
  Host& inner_;
  std::uint64_t modalsShown_ = 0;
};

}  // namespace toolkit
