#include "cli/WrittenValue.h"

#include <algorithm>

#include "fieldrules/Blanks.h"
#include "rules/HexDigits.h"

namespace cli {
namespace {

constexpr char kQuote = '"';
constexpr char kEscape = '\\';

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

bool NeedsQuotes(std::string_view value) {
  if (value.empty()) return false;
  const auto blank = [](char c) { return fieldrules::kBlanks.find(c) != std::string_view::npos; };
  return blank(value.front()) || blank(value.back()) || value.front() == kQuote ||
         std::any_of(value.begin(), value.end(), IsControl);
}

// The character an escape letter stands for, or none.
std::optional<char> Escaped(char letter) {
  switch (letter) {
    case kEscape:
    case kQuote:
      return letter;
    case 't':
      return '\t';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    default:
      return std::nullopt;
  }
}

std::string EscapeOf(char c) {
  switch (c) {
    case kEscape:
    case kQuote:
      return {kEscape, c};
    case '\t':
      return "\\t";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    default:
      break;
  }
  if (!IsControl(c)) return std::string(1, c);
  const unsigned byte = static_cast<unsigned char>(c);
  return {kEscape, 'x', rules::HexDigitChar(byte >> 4u), rules::HexDigitChar(byte)};
}

ReadValue Unquoted(std::string_view quoted) {
  std::string value;
  for (std::size_t at = 1; at < quoted.size(); ++at) {
    const char c = quoted[at];
    if (c == kQuote) {
      if (!fieldrules::WithoutBlanks(quoted.substr(at + 1)).empty()) {
        return {std::nullopt, "nothing but blanks may follow the closing \""};
      }
      return {value, {}};
    }
    if (c != kEscape) {
      value += c;
      continue;
    }
    if (++at == quoted.size()) break;
    if (const std::optional<char> escaped = Escaped(quoted[at])) {
      value += *escaped;
      continue;
    }
    const std::optional<unsigned> high =
        quoted[at] == 'x' && at + 2 < quoted.size() ? rules::HexDigitValue(quoted[at + 1]) : std::nullopt;
    const std::optional<unsigned> low = high ? rules::HexDigitValue(quoted[at + 2]) : std::nullopt;
    if (!low) return {std::nullopt, "unknown escape in a quoted value (\\\\, \\\", \\t, \\n, \\r, \\xHH)"};
    value += static_cast<char>(*high << 4u | *low);
    at += 2;
  }
  return {std::nullopt, "a quoted value lacks its closing \""};
}

}  // namespace

std::string WrittenValue(std::string_view value) {
  if (!NeedsQuotes(value)) return std::string(value);
  std::string written(1, kQuote);
  for (const char c : value) written += EscapeOf(c);
  return written + kQuote;
}

ReadValue ReadWrittenValue(std::string_view afterEquals) {
  const std::string_view content = fieldrules::WithoutBlanks(afterEquals);
  if (!content.empty() && content.front() == kQuote) return Unquoted(content);
  // Blanks around a bare value are the editor's, not the value's: a value that begins or ends with
  // a blank of its own is written in quotes.
  return {std::string(content), {}};
}

}  // namespace cli
