/*
 * Builds the byte images that tests compare a settings file with. A pattern fills the whole record
 * first and known values are then laid over it by offset, so bytes that no value covers stay
 * recognisable if they are moved or overwritten. The bytes after the record get a pattern of their
 * own. The edited image is derived from the original one, so the two records differ in one field
 * only.
 */
#include "SettingsFileImage.h"

#include <cstring>
#include <string>

#include "TempDir.h"

namespace faults_test {
namespace {

// Written by offset, independently of the record's own accessors.
void PutLE32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
  // Lowest byte first, whatever the host's byte order: 0x00336699 is stored as 99 66 33 00.
  for (std::size_t i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

// Copies the terminating zero as well; the bytes after it keep the pattern. The caller must leave
// room for text.size() + 1 bytes at the offset, as memcpy checks nothing.
void PutText(std::vector<std::uint8_t>& bytes, std::size_t offset, const std::string& text) {
  std::memcpy(bytes.data() + offset, text.c_str(), text.size() + 1);
}

constexpr std::size_t kMemUpdateOffset = 8;

}  // namespace

std::vector<std::uint8_t> OriginalFileImage() {
  std::vector<std::uint8_t> bytes = test_support::PatternBytes(kRecordSize, 0x11);
  constexpr std::uint32_t kMB = 1u << 20;
  PutLE32(bytes, 0, 25);  // Version
  PutLE32(bytes, 4, 2);   // CPUUpdate
  PutLE32(bytes, kMemUpdateOffset, 1);
  PutLE32(bytes, 12, 1);          // MemFree
  PutLE32(bytes, 16, 64 * kMB);   // FreePhysLimit
  PutLE32(bytes, 20, 80);         // CPULimit
  PutLE32(bytes, 24, 90);         // Delay
  PutLE32(bytes, 32, 32 * kMB);   // PhysSndLimit
  PutLE32(bytes, 36, 256 * kMB);  // VirtSndLimit
  PutLE32(bytes, 40, 1);          // SoundMode
  PutText(bytes, 44, "/usr/share/sounds/zok/alarm.wav");
  PutLE32(bytes, 299, 1);  // LogEnabled
  PutText(bytes, 303, "/var/log/zok/monitor.log");
  // Five values, at 570, 574, 578, 582 and 586, end exactly at byte 590.
  for (std::size_t color = 570; color < kRecordSize; color += 4) PutLE32(bytes, color, 0x00336699);

  const std::vector<std::uint8_t> monitorsOwn = test_support::PatternBytes(kFileSize - kRecordSize, 0x5C);
  bytes.insert(bytes.end(), monitorsOwn.begin(), monitorsOwn.end());
  return bytes;
}

std::vector<std::uint8_t> EditedRecordImage() {
  std::vector<std::uint8_t> bytes = OriginalFileImage();
  // Drops the 110 bytes after the record.
  bytes.resize(kRecordSize);
  PutLE32(bytes, kMemUpdateOffset, kEditedMemUpdate);
  return bytes;
}

}  // namespace faults_test
