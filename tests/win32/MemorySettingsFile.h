#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/FileAccess.h"

namespace win32_test {

// The settings file as bytes in memory: the view tests care for what the window shows and what a
// save writes, not for the disk.
class MemorySettingsFile : public platform::FileAccess {
 public:
  explicit MemorySettingsFile(std::vector<std::uint8_t> bytes) : bytes(std::move(bytes)) {}

  std::vector<std::uint8_t> bytes;
  int saves = 0;

  std::string ExecutablePath() override { return "C:/ZOK/setup.exe"; }
  std::optional<platform::FileHandle> Open(const std::string&) override { return platform::FileHandle{1}; }

  std::ptrdiff_t ReadAtStart(platform::FileHandle, std::span<std::uint8_t> buffer) override {
    const std::size_t count = std::min(buffer.size(), bytes.size());
    std::copy_n(bytes.begin(), count, buffer.begin());
    return static_cast<std::ptrdiff_t>(count);
  }

  std::ptrdiff_t WriteAtStart(platform::FileHandle, std::span<const std::uint8_t> written) override {
    if (bytes.size() < written.size()) bytes.resize(written.size());
    std::copy(written.begin(), written.end(), bytes.begin());
    ++saves;
    return static_cast<std::ptrdiff_t>(written.size());
  }

  bool Close(platform::FileHandle) override { return true; }
};

}  // namespace win32_test
