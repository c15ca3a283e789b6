/*
 * Makes message lines fit to show, by escaping and cutting one line or by shortening a list of
 * faults.
 */
#include "cli/MessageLines.h"

#include "rules/HexDigits.h"

namespace cli {

std::string PrintableLine(std::string_view line) {
  std::string shown;
  for (const char character : line) {
    const auto byte = static_cast<unsigned char>(character);
    // Cut between characters: never before a UTF-8 continuation byte.
    if (shown.size() >= kLongestShownLine && (byte & 0xC0u) != 0x80u) {
      // The limit counts escaped output, the message counts the bytes given: 100 NUL bytes fill
      // 400 characters as \x00 and are shown whole, and a 101st brings the cut.
      return shown + "... (cut; the line is " + std::to_string(line.size()) + " bytes long)";
    }
    if (byte >= 0x20 && byte != 0x7F) {
      shown += character;
    } else if (character == '\n') {
      shown += "\\n";
    } else if (character == '\r') {
      shown += "\\r";
    } else if (character == '\t') {
      shown += "\\t";
    } else {
      shown += "\\x";
      shown += rules::HexDigitChar(byte >> 4u);
      shown += rules::HexDigitChar(byte);
    }
  }
  return shown;
}

std::vector<std::string> ListedFaults(const std::vector<std::string>& faults) {
  if (faults.size() <= kListedFaults) return faults;
  std::vector<std::string> listed(faults.begin(), faults.begin() + kListedFaults);
  // 23 faults give 20 lines and then "and 3 more faults, not listed".
  listed.push_back("and " + std::to_string(faults.size() - kListedFaults) + " more faults, not listed");
  return listed;
}

}  // namespace cli
