#pragma once

#include <ostream>
#include <string>

namespace test_support {

// A row of a case table prints as its name, in failure messages and in the names of the tests.
// Bring it into the table's namespace with a using-declaration.
template <class Case>
requires requires(const Case& c) {
  c.name;
}
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

struct CaseName {
  template <class Info>
  std::string operator()(const Info& info) const {
    return info.param.name;
  }
};

}  // namespace test_support
