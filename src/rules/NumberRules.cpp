#include "rules/NumberRules.h"

#include <charconv>
#include <limits>

#include "rules/HexDigits.h"

// Only integer arithmetic here: a binary fraction cannot hold 0.15 exactly, and the roundings
// must treat exact halves exactly.

namespace rules {

namespace {

constexpr std::int64_t kBytesPerMB = 1'048'576;

std::optional<std::int32_t> ParseHexDigits(std::string_view digits) {
  // At most eight significant digits; the 32 bits are then read as a signed number.
  constexpr std::uint32_t kLargestBeforeStep = 268'435'455;
  if (digits.empty()) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : digits) {
    const std::optional<unsigned> digit = HexDigitValue(c);
    if (!digit || value > kLargestBeforeStep) return std::nullopt;
    value = value * 16 + *digit;
  }
  return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> ParseDecimalDigits(std::string_view digits, bool negative) {
  // The magnitude may reach 2^31 only for a negative number.
  const std::int64_t largest = negative ? std::int64_t{1} << 31 : std::numeric_limits<std::int32_t>::max();
  if (digits.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > largest) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

// Rounds bytes / 1,048,576 to the nearest whole number, exact halves to the even one.
std::int64_t RoundedMB(std::int64_t bytes) {
  const std::int64_t floor = bytes >> 20;  // arithmetic shift: rounds towards minus infinity
  const std::int64_t rest = bytes - floor * kBytesPerMB;
  const std::int64_t half = kBytesPerMB / 2;
  const bool up = rest > half || (rest == half && floor % 2 != 0);
  return up ? floor + 1 : floor;
}

// |seconds| / 60 rounded by its size, half away from zero, in tenths of a minute.
std::uint64_t RoundedMinuteTenths(std::uint64_t seconds) {
  // The unit of rounding in seconds: a tenth of a minute below 10 minutes, a minute below 100,
  // then the place of the second significant digit.
  std::uint64_t unit = 6;
  if (seconds >= 600) unit = 60;
  if (seconds >= 6000) {
    unit = 600;
    while (seconds >= unit * 100) unit *= 10;
  }
  const std::uint64_t rounded = (seconds + unit / 2) / unit * unit;
  return rounded / 6;
}

}  // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  std::string_view rest = text.substr(start);

  const char sign = rest.front();
  if (sign == '+' || sign == '-') return ParseDecimalDigits(rest.substr(1), sign == '-');
  if (sign == '$') return ParseHexDigits(rest.substr(1));
  return ParseDecimalDigits(rest, false);
}

std::string MinutesText(std::int32_t seconds, char decimalSeparator) {
  const auto magnitude =
      static_cast<std::uint64_t>(seconds < 0 ? -static_cast<std::int64_t>(seconds) : seconds);
  const std::uint64_t tenths = RoundedMinuteTenths(magnitude);

  std::string text = seconds < 0 ? "-" : "";
  if (tenths < 1000) {
    text += std::to_string(tenths / 10);
    text += decimalSeparator;
    text += static_cast<char>('0' + tenths % 10);
  } else {
    // From 100 minutes on the rounded value is whole and has at most two significant digits.
    const std::string digits = std::to_string(tenths / 10);
    text += digits[0];
    if (digits[1] != '0') {
      text += decimalSeparator;
      text += digits[1];
    }
    text += 'E';
    text += std::to_string(digits.size() - 1);
  }
  return text + " min.";
}

std::int32_t MBToBytes(std::int32_t megabytes) {
  // Products that do not fit are held at the nearest end of the range instead of wrapping.
  const std::int64_t bytes = std::int64_t{megabytes} * kBytesPerMB;
  if (bytes > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (bytes < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(bytes);
}

std::int32_t BytesToMB(std::int32_t bytes) {
  return static_cast<std::int32_t>(RoundedMB(bytes));
}

std::string DecimalText(std::int64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::uint32_t TotalBytesToMB(std::uint32_t bytes) {
  return static_cast<std::uint32_t>(RoundedMB(bytes));
}

}  // namespace rules
