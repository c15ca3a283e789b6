#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace faults_test {

inline constexpr std::size_t kRecordSize = 590;
inline constexpr std::size_t kFileSize = 700;

// The one edit the tests make: MemUpdEdit, from 1 to this.
inline constexpr std::int32_t kEditedMemUpdate = 45;

// The settings file as the monitor leaves it: a version-25 record with ordinary values, then 110
// bytes that belong to the monitor alone, in a pattern that shows a shifted or partial copy.
std::vector<std::uint8_t> OriginalFileImage();
// The first 590 bytes after the tests' one edit (MemUpdate set to kEditedMemUpdate).
std::vector<std::uint8_t> EditedRecordImage();

}  // namespace faults_test
