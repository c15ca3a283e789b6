/*
 * Builds the settings file that the command tests use and runs a command line over it within the
 * test process. GoodRecord supplies the record, FileBytes appends a fixed tail, WriteSettings
 * stores the result at the fixture's path, and Run captures the status and both output streams.
 * The expected listing repeats GoodRecord's values, so the two have to change together.
 */
#include "CommandFixture.h"

#include "cli/SettingsCommands.h"

namespace cli_test {

namespace fields = settings::fields;

settings::SettingsRecord GoodRecord() {
  settings::SettingsRecord record;
  // The pattern goes in before the Set calls, which then overwrite their own fields. The cast
  // wraps at 256: byte 1 gets 8, byte 37 gets 4.
  for (std::size_t i = 0; i < record.Bytes().size(); ++i)
    record.Bytes()[i] = static_cast<std::uint8_t>(i * 7 + 1);
  record.Set(fields::Version, 25);
  record.Set(fields::CPUUpdate, 1);
  record.Set(fields::MemUpdate, 90);
  record.Set(fields::MemFree, 1);
  // Held in bytes but listed in megabytes, so this one shows as 32.
  record.Set(fields::FreePhysLimit, 32 << 20);
  record.Set(fields::CPULimit, 50);
  record.Set(fields::Delay, 300);
  record.Set(fields::PhysSndLimit, 16 << 20);
  record.Set(fields::VirtSndLimit, 64 << 20);
  record.Set(fields::SoundMode, 1);
  record.Set(fields::WAVFile, "/sounds/alarm.wav");
  record.Set(fields::LogEnabled, 0);
  record.Set(fields::LogFile, "/var/log/zok log.txt");
  record.Set(fields::BackColor, 0x000000u);
  record.Set(fields::TextColor, 0xFFFFFFu);
  record.Set(fields::LowColor, 0x00FF00u);
  record.Set(fields::MedColor, 0x00FFFFu);
  // Red sits in the lowest byte, so this value is listed as #a02030.
  record.Set(fields::HighColor, 0x3020A0u);
  return record;
}

const char kGoodRecordText[] =
    "CPUUpdate = 1\n"
    "MemUpdate = 90\n"
    "MemFree = on\n"
    "FreePhysLimit = 32\n"
    "CPULimit = 50\n"
    "Delay = 300\n"
    "PhysSndLimit = 16\n"
    "VirtSndLimit = 64\n"
    "SoundMode = default\n"
    "WAVFile = /sounds/alarm.wav\n"
    "LogEnabled = off\n"
    "LogFile = /var/log/zok log.txt\n"
    "BackColor = #000000\n"
    "TextColor = #ffffff\n"
    "LowColor = #00ff00\n"
    "MedColor = #ffff00\n"
    "HighColor = #a02030\n";

std::vector<std::uint8_t> CommandTest::FileBytes(const settings::SettingsRecord& record) const {
  std::vector<std::uint8_t> bytes(record.Bytes().begin(), record.Bytes().end());
  const std::vector<std::uint8_t> after = test_support::PatternBytes(60, 99);
  bytes.insert(bytes.end(), after.begin(), after.end());
  return bytes;
}

void CommandTest::WriteSettings(const settings::SettingsRecord& record) {
  test_support::WriteFile(path, FileBytes(record));
}

// Each run replaces the input text, out and err, while the file on disk carries over to the next
// run.
int CommandTest::Run(const std::vector<std::string>& arguments, const std::string& input) {
  texts.input = input;
  std::ostringstream outStream;
  std::ostringstream errStream;
  cli::CommandPorts ports{files, system, console, texts, outStream, errStream};
  const int status = cli::RunSettingsCommand(arguments, ports);
  out = outStream.str();
  err = errStream.str();
  return status;
}

}  // namespace cli_test
