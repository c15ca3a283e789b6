// MinutesText against exact arithmetic on fractions, for any number of seconds and any decimal
// separator. Input: bytes 0 to 3 the seconds, byte 4 the separator ('.' when there is none).

#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzCheck.h"
#include "rules/NumberRules.h"

namespace {

using fuzz_test::Fail;
using fuzz_test::Quoted;

using Wide = __int128;

// An exact non-negative fraction.
struct Fraction {
  Wide numerator;
  Wide denominator;
};

bool IsBelow(Fraction value, Wide whole) {
  return value.numerator < whole * value.denominator;
}

// The nearest whole number of units in a value; an exact half goes up, which for a magnitude is
// away from zero.
Wide RoundToUnits(Fraction value, Fraction unit) {
  const Wide numerator = value.numerator * unit.denominator;
  const Wide denominator = value.denominator * unit.numerator;
  return (2 * numerator + denominator) / (2 * denominator);
}

std::string Decimal(Wide value) {
  return std::to_string(static_cast<long long>(value));
}

std::string ReferenceMinutesText(std::int32_t seconds, char separator) {
  const Fraction minutes{seconds < 0 ? -Wide{seconds} : Wide{seconds}, 60};

  // The unit of rounding, in minutes, chosen on the exact value before rounding.
  Fraction unit{1, 10};
  if (!IsBelow(minutes, 10)) unit = {1, 1};
  if (!IsBelow(minutes, 100)) {
    unit = {10, 1};  // the place of the second significant digit
    while (!IsBelow(minutes, unit.numerator * 100)) unit.numerator *= 10;
  }
  const Wide roundedTenths = RoundToUnits(minutes, unit) * unit.numerator * 10 / unit.denominator;

  std::string text = seconds < 0 ? "-" : "";
  if (roundedTenths < 1000) {
    text += Decimal(roundedTenths / 10) + separator + Decimal(roundedTenths % 10);
  } else {
    const Wide whole = roundedTenths / 10;
    int exponent = 0;
    Wide power = 1;
    while (whole >= power * 10) {
      power *= 10;
      ++exponent;
    }
    if (roundedTenths % 10 != 0 || whole % (power / 10) != 0) {
      Fail("reference rounded " + Decimal(seconds) + " s to more than two significant digits");
    }
    const Wide secondDigit = whole / (power / 10) % 10;
    text += Decimal(whole / power);
    if (secondDigit != 0) text += separator + Decimal(secondDigit);
    text += "E" + Decimal(exponent);
  }
  return text + " min.";
}

}  // namespace

// The reference must itself give the documented labels before it may judge anything.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  struct Example {
    std::int32_t seconds;
    const char* text;
  };
  static const Example examples[] = {
      {1, "0.0 min."},    {3, "0.1 min."},    {9, "0.2 min."},      {30, "0.5 min."},
      {45, "0.8 min."},   {90, "1.5 min."},   {100, "1.7 min."},    {597, "10.0 min."},
      {600, "10.0 min."}, {630, "11.0 min."}, {3600, "60.0 min."},  {5969, "99.0 min."},
      {5970, "1E2 min."}, {6000, "1E2 min."}, {7200, "1.2E2 min."}, {2147483647, "3.6E7 min."},
  };
  for (const Example& example : examples) {
    const std::string reference = ReferenceMinutesText(example.seconds, '.');
    if (reference != example.text) {
      Fail("reference gives " + Quoted(reference) + " for " + std::to_string(example.seconds) + " s, not " +
           Quoted(example.text));
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::int32_t seconds;
  if (size < sizeof seconds) return 0;
  std::memcpy(&seconds, data, sizeof seconds);
  const char separator = size > sizeof seconds ? static_cast<char>(data[sizeof seconds]) : '.';
  const std::string expected = ReferenceMinutesText(seconds, separator);
  const std::string actual = rules::MinutesText(seconds, separator);
  if (actual != expected) {
    Fail("MinutesText(" + std::to_string(seconds) + ", " + Quoted(std::string(1, separator)) + ") gives " +
         Quoted(actual) + ", expected " + Quoted(expected));
  }
  return 0;
}
