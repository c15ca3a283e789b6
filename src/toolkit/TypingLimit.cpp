/*
 * Finds the inserted stretch by matching both texts from each end, then cuts that stretch to the
 * room the limit leaves.
 */
#include "toolkit/TypingLimit.h"

#include <algorithm>

namespace toolkit {

std::string LimitTypedText(std::string_view before, std::string_view after, std::size_t maxLength) {
  if (maxLength == 0 || after.size() <= maxLength || after.size() <= before.size()) {
    return std::string(after);
  }
  // The change replaced before[prefix, before.size() - suffix) by after[prefix, after.size() - suffix).
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t prefix = 0;
  while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
  std::size_t suffix = 0;
  // Stops short of the prefix so no character counts twice: "aa" to "aaa" gives prefix 2 and
  // suffix 0.
  while (suffix < shorter - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
    ++suffix;
  }
  const std::size_t kept = prefix + suffix;
  // With limit 5, "abcd" to "abXYZcd" keeps 4, leaving room for X only; the test stops the
  // unsigned subtraction from wrapping.
  const std::size_t room = maxLength > kept ? maxLength - kept : 0;
  const std::string_view inserted = after.substr(prefix, after.size() - suffix - prefix);
  std::string result(after.substr(0, prefix));
  result += inserted.substr(0, room);
  result += after.substr(after.size() - suffix);
  return result;
}

}  // namespace toolkit
