#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rules {

// Reads a typed whole number: leading blanks, one optional sign, decimal digits or "$" and
// hexadecimal digits. Fails on anything else.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// Seconds shown as minutes: "1.5 min.", "1.2E2 min.".
std::string MinutesText(std::int32_t seconds, char decimalSeparator);

// Whole megabytes to the stored byte count; the entries only pass values that fit.
std::int32_t MBToBytes(std::int32_t megabytes);

// A stored byte count to whole megabytes, exact halves to the even neighbour.
std::int32_t BytesToMB(std::int32_t bytes);

// A minus sign for negative values, then the digits without leading zeros or separators.
std::string DecimalText(std::int64_t value);

// A machine total as a 32-bit byte count to whole megabytes (0 to 4096), exact halves to even.
std::uint32_t TotalBytesToMB(std::uint32_t bytes);

}  // namespace rules
