// The form description's own consistency: what the view and the toolkit rely on when they build it.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "setup1/PagesDlgForm.h"

namespace {

TEST(PagesDlgFormTest, NamesAreUniqueAndParentsComeFirst) {
  std::set<std::string> seen;
  for (const toolkit::ControlSpec& row : setup1::PagesDlgControlSpecs()) {
    EXPECT_TRUE(row.parent.empty() || seen.count(row.parent) == 1) << row.name << " before " << row.parent;
    EXPECT_TRUE(seen.insert(row.name).second) << "duplicate " << row.name;
  }
}

// Two tab stops with one position among the same parent's children would make Tab order depend on
// creation order.
TEST(PagesDlgFormTest, TabOrdersAreUniqueAmongSiblings) {
  std::map<std::pair<std::string, int>, std::string> taken;
  for (const toolkit::ControlSpec& row : setup1::PagesDlgControlSpecs()) {
    if (row.tabOrder < 0) continue;
    const auto [at, inserted] = taken.emplace(std::make_pair(row.parent, row.tabOrder), row.name);
    EXPECT_TRUE(inserted) << row.name << " and " << at->second << " share tab order " << row.tabOrder;
  }
}

}  // namespace
