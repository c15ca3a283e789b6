/*
 * Checks how typed fields map onto the bytes of the settings record. Most tests start from a
 * patterned record, write through an accessor, and then compare the raw bytes, so that both the
 * written place and its surroundings are covered. The table of fields drives one test over the
 * whole layout, while fixed offsets in others pin down single fields. Text fields get their own
 * cases for the closing NUL, the old tail and the length limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "settings/SettingsFields.h"
#include "settings/SettingsRecord.h"

namespace settings {

// Test names show the field by name.
void PrintTo(const FieldInfo& field, std::ostream* out) {
  *out << field.name;
}

// A TextField carries an offset but no name here, so the name is looked up in the table; nothing
// is printed if no entry starts there.
void PrintTo(const TextField& field, std::ostream* out) {
  for (const FieldInfo& info : kSettingsFields) {
    if (info.offset == field.offset) *out << info.name;
  }
}

}  // namespace settings

namespace {

using settings::FieldInfo;
using settings::FieldKind;
using settings::SettingsRecord;
namespace fields = settings::fields;

// A record whose every byte differs from its neighbours, so that a stray write shows.
SettingsRecord PatternRecord() {
  SettingsRecord record;
  // Neighbours differ by 7 modulo 256: the bytes run 1, 8, 15 and so on, and the values repeat
  // only after 256 bytes.
  for (std::size_t i = 0; i < record.Bytes().size(); ++i)
    record.Bytes()[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return record;
}

// Every byte outside [offset, offset + size) is as in the pattern.
void ExpectOnlyChanged(const SettingsRecord& record, std::size_t offset, std::size_t size) {
  const SettingsRecord pattern = PatternRecord();
  for (std::size_t i = 0; i < record.Bytes().size(); ++i) {
    // The end is exclusive: offset 299 with size 4 leaves out bytes 299 to 302 and checks 298 and
    // 303.
    if (i < offset || i >= offset + size) {
      ASSERT_EQ(record.Bytes()[i], pattern.Bytes()[i]) << "byte " << i;
    }
  }
}

class EveryFieldTest : public testing::TestWithParam<FieldInfo> {};

// Writes the field through its typed accessor and checks that the bytes land little-endian at the
// field's offset and nowhere else, and read back as written.
TEST_P(EveryFieldTest, WritesOnlyItsOwnBytes) {
  const FieldInfo& field = GetParam();
  SettingsRecord record = PatternRecord();
  // Captures the record by reference, so each call reads the byte as it is after the write.
  const auto at = [&](std::size_t i) { return record.Bytes()[field.offset + i]; };
  switch (field.kind) {
    case FieldKind::Int32:
      // The four bytes are all different, so a swapped byte order cannot pass.
      record.Set(settings::Int32Field{field.offset}, -0x12345679);  // 0xEDCBA987
      EXPECT_EQ(at(0), 0x87);
      EXPECT_EQ(at(1), 0xA9);
      EXPECT_EQ(at(2), 0xCB);
      EXPECT_EQ(at(3), 0xED);
      EXPECT_EQ(record.Get(settings::Int32Field{field.offset}), -0x12345679);
      break;
    case FieldKind::Color:
      record.Set(settings::ColorField{field.offset}, 0x00C0FFEE);
      EXPECT_EQ(at(0), 0xEE);
      EXPECT_EQ(at(1), 0xFF);
      EXPECT_EQ(at(2), 0xC0);
      EXPECT_EQ(at(3), 0x00);
      EXPECT_EQ(record.Get(settings::ColorField{field.offset}), 0x00C0FFEEu);
      break;
    case FieldKind::Text: {
      // The longest text plus its NUL fills the whole field, so a write that runs one byte too far
      // is caught by the check at the end.
      const std::string longest(settings::kMaxTextLength, 'x');
      ASSERT_TRUE(record.Set(settings::TextField{field.offset}, longest));
      EXPECT_EQ(at(settings::kMaxTextLength), 0);  // the NUL in the field's last byte
      EXPECT_EQ(record.Get(settings::TextField{field.offset}), longest);
      break;
    }
    case FieldKind::Raw:
      return;  // no accessor writes these; they only travel with the whole image
  }
  ExpectOnlyChanged(record, field.offset, field.size);
}

// The cases come from the field table itself, so a field added there is tested without a change
// here.
INSTANTIATE_TEST_SUITE_P(Layout, EveryFieldTest, testing::ValuesIn(settings::kSettingsFields));

struct StoredInt32Case {
  std::array<std::uint8_t, 4> bytes;
  std::int32_t value;
};

void PrintTo(const StoredInt32Case& c, std::ostream* out) {
  *out << c.value;
}

class StoredInt32Test : public testing::TestWithParam<StoredInt32Case> {};

// The bytes are placed directly instead of through Set, so a mistake shared by Set and Get cannot
// hide.
TEST_P(StoredInt32Test, ReadsAsSigned) {
  SettingsRecord record;
  std::copy(GetParam().bytes.begin(), GetParam().bytes.end(),
            record.Bytes().begin() + fields::LogEnabled.offset);
  EXPECT_EQ(record.Get(fields::LogEnabled), GetParam().value);
}

// The lowest byte comes first: 00 00 F0 7F is 0x7FF00000, or 2,146,435,072.
INSTANTIATE_TEST_SUITE_P(Values, StoredInt32Test,
                         testing::Values(StoredInt32Case{{0xFF, 0xFF, 0xFF, 0xFF}, -1},
                                         StoredInt32Case{{0x00, 0x00, 0x00, 0x80}, INT32_MIN},
                                         StoredInt32Case{{0xFF, 0xFF, 0xFF, 0x7F}, INT32_MAX},
                                         StoredInt32Case{{0x00, 0x00, 0xF0, 0x7F}, 2'146'435'072},  // 2047 MB
                                         StoredInt32Case{{0x00, 0x00, 0x10, 0x00}, 1'048'576},      // 1 MB
                                         StoredInt32Case{{0x19, 0x00, 0x00, 0x00}, 25}));

TEST(SettingsRecordTest, StartsAllZero) {
  const SettingsRecord record;
  EXPECT_TRUE(
      std::all_of(record.Bytes().begin(), record.Bytes().end(), [](std::uint8_t b) { return b == 0; }));
}

TEST(SettingsRecordTest, PureRedIsStoredAsFFThenZeros) {
  SettingsRecord record;
  record.Set(fields::HighColor, 0x0000FF);
  const auto& bytes = record.Bytes();
  // Fixed offsets instead of HighColor.offset, so moving the field fails the test. They are the
  // last four bytes of the 590-byte record.
  EXPECT_EQ((std::array{bytes[586], bytes[587], bytes[588], bytes[589]}),
            (std::array<std::uint8_t, 4>{0xFF, 0, 0, 0}));
}

// The members depend on their order: field points into this object's own record, so record and
// offset must be initialized first.
class TextFieldTest : public testing::TestWithParam<settings::TextField> {
 protected:
  SettingsRecord record = PatternRecord();
  std::size_t offset = GetParam().offset;
  std::uint8_t* field = record.Bytes().data() + offset;
};

// With no NUL to stop at, reading has to end at the field's size and not run on into the next
// field.
TEST_P(TextFieldTest, FieldWithoutNulReadsAsAll255Bytes) {
  std::fill(field, field + settings::kTextFieldSize, 'a');
  EXPECT_EQ(record.Get(GetParam()), std::string(255, 'a'));
}

TEST_P(TextFieldTest, ShorterTextLeavesTheOldTailInPlace) {
  ASSERT_TRUE(record.Set(GetParam(), std::string(40, 'L')));
  // A copy, because the next Set changes the record's bytes in place.
  const SettingsRecord::Image before = record.Bytes();
  ASSERT_TRUE(record.Set(GetParam(), "/short/10c"));
  EXPECT_EQ(record.Get(GetParam()), "/short/10c");
  EXPECT_EQ(field[10], 0);
  for (std::size_t i = 11; i < settings::kTextFieldSize; ++i) {
    EXPECT_EQ(field[i], before[offset + i]) << "byte " << i;
  }
  // The first text wrote 40 characters and a NUL, 41 bytes in all. The second wrote 10 characters
  // and a NUL inside that range, so the pattern from byte 41 on must still be there.
  ExpectOnlyChanged(record, offset, 41);
}

TEST_P(TextFieldTest, EmptyTextIsOneNul) {
  ASSERT_TRUE(record.Set(GetParam(), ""));
  EXPECT_EQ(record.Get(GetParam()), "");
  ExpectOnlyChanged(record, offset, 1);
}

// 255 characters would fill the field and leave no room for the NUL; 254 is the longest text that
// fits.
TEST_P(TextFieldTest, TooLongTextIsRefusedWithoutWriting) {
  EXPECT_FALSE(record.Set(GetParam(), std::string(255, 'z')));
  EXPECT_FALSE(record.Set(GetParam(), std::string(1000, 'z')));
  EXPECT_EQ(record.Bytes(), PatternRecord().Bytes());
}

INSTANTIATE_TEST_SUITE_P(Paths, TextFieldTest, testing::Values(fields::WAVFile, fields::LogFile));

// The last byte of each text field, where the NUL of a 254-character path goes.
TEST(SettingsRecordTest, LongestPathsEndAtTheDocumentedOffsets) {
  SettingsRecord record = PatternRecord();
  ASSERT_TRUE(record.Set(fields::WAVFile, std::string(254, 'w')));
  ASSERT_TRUE(record.Set(fields::LogFile, std::string(254, 'l')));
  // WAVFile starts at 44, so its last byte is 44 + 254 = 298. LogEnabled takes 299 to 302, LogFile
  // starts at 303, and its last byte is 303 + 254 = 557.
  EXPECT_EQ(record.Bytes()[298], 0);
  EXPECT_EQ(record.Bytes()[557], 0);
  EXPECT_EQ(record.Bytes()[299], PatternRecord().Bytes()[299]);  // LogEnabled starts right after
  EXPECT_EQ(record.Bytes()[558], PatternRecord().Bytes()[558]);  // and Preserved558
}

}  // namespace
