// ParseInteger against a reference reading of the same rules, and decimal and hexadecimal text
// of any 32-bit value read back to that value.
//
// The whole input is the typed text. Its first five bytes, when there are that many, also give
// a value and the shape of its texts: bytes 0 to 3 the value, byte 4 the number of leading
// blanks and zeros and the case of the hexadecimal letters.

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "rules/NumberRules.h"

namespace {

using fuzz_test::Fail;
using fuzz_test::Quoted;

enum class CharClass { Blank, Plus, Minus, Dollar, DecimalDigit, HexLetter, Other };

CharClass ClassOf(char c) {
  if (c == ' ') return CharClass::Blank;
  if (c == '+') return CharClass::Plus;
  if (c == '-') return CharClass::Minus;
  if (c == '$') return CharClass::Dollar;
  if (std::string_view("0123456789").find(c) != std::string_view::npos) return CharClass::DecimalDigit;
  if (std::string_view("abcdefABCDEF").find(c) != std::string_view::npos) return CharClass::HexLetter;
  return CharClass::Other;
}

int DigitValue(char c) {
  if (ClassOf(c) == CharClass::DecimalDigit) return c - '0';
  return (c | 0x20) - 'a' + 10;  // a hexadecimal letter of either case
}

// Judges the digits by how many of them are significant instead of watching the value grow:
// eight hexadecimal or ten decimal significant digits at most, leading zeros free.
std::optional<std::int32_t> ReferenceParseInteger(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && ClassOf(text[at]) == CharClass::Blank) ++at;
  bool negative = false;
  bool hexadecimal = false;
  if (at < text.size()) {
    const CharClass lead = ClassOf(text[at]);
    negative = lead == CharClass::Minus;
    hexadecimal = lead == CharClass::Dollar;
    if (lead == CharClass::Plus || lead == CharClass::Minus || lead == CharClass::Dollar) ++at;
  }
  const std::string_view digits = text.substr(at);
  if (digits.empty()) return std::nullopt;
  for (const char c : digits) {
    const CharClass kind = ClassOf(c);
    if (kind != CharClass::DecimalDigit && !(hexadecimal && kind == CharClass::HexLetter))
      return std::nullopt;
  }

  const std::size_t firstSignificant = digits.find_first_not_of('0');
  const std::string_view significant =
      firstSignificant == std::string_view::npos ? std::string_view{} : digits.substr(firstSignificant);
  if (significant.size() > (hexadecimal ? 8u : 10u)) return std::nullopt;

  std::int64_t magnitude = 0;
  for (const char c : significant) magnitude = magnitude * (hexadecimal ? 16 : 10) + DigitValue(c);
  if (hexadecimal) return static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::string Described(const std::optional<std::int32_t>& result) {
  return result ? std::to_string(*result) : std::string("failure");
}

void CheckReadBack(const std::string& text, std::int32_t value) {
  const std::optional<std::int32_t> parsed = rules::ParseInteger(text);
  if (parsed != value) {
    Fail("ParseInteger(" + Quoted(text) + ") gives " + Described(parsed) + ", expected " +
         std::to_string(value));
  }
}

void CheckTextsOfValue(const std::uint8_t* data) {
  std::int32_t value;
  std::memcpy(&value, data, sizeof value);
  const unsigned padding = data[4] & 3;
  const bool lowerCase = (data[4] & 4) != 0;

  char printed[16];
  std::snprintf(printed, sizeof printed, "%" PRId32, value);
  const std::string decimal = rules::DecimalText(value);
  if (decimal != printed) Fail("DecimalText(" + std::string(printed) + ") gives " + Quoted(decimal));
  CheckReadBack(decimal, value);

  const std::int64_t wide = value;
  const std::string magnitude = rules::DecimalText(wide < 0 ? -wide : wide);
  CheckReadBack(std::string(padding, ' ') + (value < 0 ? '-' : '+') + std::string(padding, '0') + magnitude,
                value);

  char hex[16];
  std::snprintf(hex, sizeof hex, lowerCase ? "%08" PRIx32 : "%08" PRIX32, static_cast<std::uint32_t>(value));
  CheckReadBack(std::string(padding, ' ') + "$" + std::string(padding, '0') + hex, value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> expected = ReferenceParseInteger(text);
  const std::optional<std::int32_t> actual = rules::ParseInteger(text);
  if (actual != expected) {
    Fail("ParseInteger(" + Quoted(text) + ") gives " + Described(actual) + ", the rules give " +
         Described(expected));
  }
  if (size >= 5) CheckTextsOfValue(data);
  return 0;
}
