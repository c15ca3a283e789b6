#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// A refusal lists no more faults than a reader takes in; the rest are counted.
inline constexpr std::size_t kListedFaults = 20;

// One line of a message as it can be shown: a control byte (a line break, a NUL, an escape
// character) appears as \n, \r, \t or \xHH instead of acting on the terminal.
std::string PrintableLine(std::string_view line);

// The first kListedFaults faults, then one line saying how many more there are.
std::vector<std::string> ListedFaults(const std::vector<std::string>& faults);

}  // namespace cli
