/*
 * Puts a known settings record into the in-memory file, builds the dialog on top of it and turns
 * user actions into focus names and states that tests can compare. Create has to fill the file
 * before it constructs the dialog, since the dialog reads its settings while it is constructed;
 * Start then activates the window, which sets the first focus. The other DialogTest helpers need a
 * dialog that exists.
 */
#include "DialogHarness.h"

#include <algorithm>

namespace setup1_test {

namespace fields = settings::fields;

settings::SettingsRecord DefaultRecord() {
  settings::SettingsRecord record;
  auto& bytes = record.Bytes();
  // Unused bytes get a pattern, so that a save which touches them shows.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(0xA0 + i % 7);
  record.Set(fields::Version, settings::kSupportedVersion);
  record.Set(fields::CPUUpdate, 2);
  record.Set(fields::MemUpdate, 1);
  record.Set(fields::MemFree, 1);
  record.Set(fields::FreePhysLimit, 64 * kMiB);
  record.Set(fields::CPULimit, 80);
  record.Set(fields::Delay, 90);
  record.Set(fields::PhysSndLimit, 32 * kMiB);
  record.Set(fields::VirtSndLimit, 256 * kMiB);
  record.Set(fields::SoundMode, 1);
  record.Set(fields::WAVFile, "/usr/share/sounds/zok/alarm.wav");
  record.Set(fields::LogEnabled, 1);
  record.Set(fields::LogFile, "/var/log/zok/monitor-activity.log");
  record.Set(fields::BackColor, 0x00FFFFFF);
  record.Set(fields::TextColor, 0x00000000);
  record.Set(fields::LowColor, 0x0000FF00);
  record.Set(fields::MedColor, 0x0000FFFF);
  record.Set(fields::HighColor, 0x000000FF);
  return record;
}

void PutLE32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
  // Shifting by 0, 8, 16 and 24 gives the same bytes on any host: 0x00ABCDEF at offset 582 becomes
  // EF CD AB 00. at() throws if the value would run past the end.
  for (std::size_t i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

void DialogTest::Create(const settings::SettingsRecord& record) {
  files.content.assign(record.Bytes().begin(), record.Bytes().end());
  // With the 590 bytes of the record this makes a 700-byte file.
  for (int i = 0; i < 110; ++i) files.content.push_back(static_cast<std::uint8_t>(0x30 + i % 40));
  dlg = std::make_unique<setup1::TPagesDlg>(host, storage, system, documents);
}

void DialogTest::Start(const settings::SettingsRecord& record) {
  Create(record);
  dlg->UserActivate();
}

std::string DialogTest::FocusName() const {
  const toolkit::Control* focused = dlg->Focused();
  return focused == nullptr ? "(none)" : focused->Name();
}

void DialogTest::Retype(toolkit::Control& edit, std::string_view text) {
  dlg->UserClick(edit);
  // One backspace per character clears the edit, so a field showing 90 gets two before the new
  // text.
  dlg->UserType(std::string(edit.Text().size(), '\b') + std::string(text));
}

std::vector<bool> DialogTest::EnabledStates(std::initializer_list<const toolkit::Control*> controls) const {
  std::vector<bool> states;
  for (const toolkit::Control* control : controls) states.push_back(control->Enabled());
  return states;
}

}  // namespace setup1_test
