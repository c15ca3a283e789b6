#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cli/NamedSettings.h"
#include "settings/SettingsFields.h"

namespace {

// The names are the record's own: every field but the version and the reserved ranges, at its offset.
TEST(NamedSettingsTest, AreTheRecordsChangeableFields) {
  std::vector<std::string> expected;
  for (const settings::FieldInfo& field : settings::kSettingsFields) {
    if (field.name != "Version" && field.kind != settings::FieldKind::Raw) expected.emplace_back(field.name);
  }
  std::vector<std::string> named;
  for (const cli::NamedSetting& setting : cli::NamedSettings()) {
    named.emplace_back(setting.name);
    const auto field =
        std::find_if(settings::kSettingsFields.begin(), settings::kSettingsFields.end(),
                     [&](const settings::FieldInfo& info) { return info.name == setting.name; });
    ASSERT_NE(field, settings::kSettingsFields.end()) << setting.name;
    EXPECT_EQ(setting.offset, field->offset) << setting.name;
  }
  EXPECT_EQ(named, expected);
}

}  // namespace
