/*
 * Keeps one settings file as plain public state that a test sets up before an action and inspects
 * after it. The executable's folder and kSettingsPath must agree, since Open refuses any other
 * path. closeFails changes only the result of Close; bytes already written stay in content.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/FileAccess.h"

namespace test_support {

// The settings file, in memory, beside an executable in /opt/zok.
class MemoryFileAccess : public platform::FileAccess {
 public:
  static constexpr char kSettingsPath[] = "/opt/zok/zok.zok";

  bool exists = true;
  std::vector<std::uint8_t> content;
  bool closeFails = false;
  int writes = 0;

  std::string ExecutablePath() override { return "/opt/zok/setup"; }
  std::optional<platform::FileHandle> Open(const std::string& path) override;
  std::ptrdiff_t ReadAtStart(platform::FileHandle file, std::span<std::uint8_t> buffer) override;
  std::ptrdiff_t WriteAtStart(platform::FileHandle file, std::span<const std::uint8_t> bytes) override;
  bool Close(platform::FileHandle) override { return !closeFails; }
};

}  // namespace test_support
