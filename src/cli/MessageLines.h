#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// A refusal lists no more faults than a reader takes in; the rest are counted.
inline constexpr std::size_t kListedFaults = 20;

// A message line that quotes more than this of what it was given is cut: a reader needs the start
// of a line or a value to find it, not a megabyte of it.
inline constexpr std::size_t kLongestShownLine = 400;

// One line of a message as it can be shown: a control byte (a line break, a NUL, an escape
// character) appears as \n, \r, \t or \xHH instead of acting on the terminal, and a line longer
// than kLongestShownLine is cut there, saying how long it was.
std::string PrintableLine(std::string_view line);

// The first kListedFaults faults, then one line saying how many more there are.
std::vector<std::string> ListedFaults(const std::vector<std::string>& faults);

}  // namespace cli
