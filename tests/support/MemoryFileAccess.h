/*
 * Replaces the disk with a single file whose bytes, presence and closing a test controls through
 * plain fields.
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
  // Open accepts this exact path alone, so it must stay in the folder that ExecutablePath names.
  static constexpr char kSettingsPath[] = "/opt/zok/zok.zok";

  bool exists = true;
  std::vector<std::uint8_t> content;
  // Affects closing after a read and after a write alike.
  bool closeFails = false;
  // Counts calls of WriteAt, not bytes.
  int writes = 0;

  std::string ExecutablePath() override { return "/opt/zok/setup"; }
  platform::OpenResult Open(const std::string& path, platform::OpenMode mode) override;
  std::ptrdiff_t ReadAtStart(platform::FileHandle file, std::span<std::uint8_t> buffer) override;
  std::ptrdiff_t WriteAt(platform::FileHandle file, std::size_t offset,
                         std::span<const std::uint8_t> bytes) override;
  bool Close(platform::FileHandle) override { return !closeFails; }
  std::string ShownPath(const std::string& path) override { return path; }
  std::string_view ElevationAdvice() override { return "ask for the right to write it"; }
};

}  // namespace test_support
