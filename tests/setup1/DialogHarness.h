#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FakeDocumentOpener.h"
#include "FakeSystemInfo.h"
#include "MemoryFileAccess.h"
#include "NamedCase.h"
#include "ProgramTexts.h"
#include "ScriptedHost.h"
#include "platform/FileAccess.h"
#include "platform/MessageBoxPort.h"
#include "platform/SystemInfo.h"
#include "settings/SettingsRecord.h"
#include "settings/SettingsStorage.h"
#include "setup1/TPagesDlg.h"
#include "toolkit/Control.h"
#include "toolkit/Host.h"

namespace setup1_test {

inline constexpr std::int32_t kMiB = 1048576;

using namespace test_support;

// A version-25 record with every switch on and recognisable values in every field, the unused
// bytes included.
settings::SettingsRecord DefaultRecord();

// Little-endian patch of a 32-bit value into a byte image, independent of the record's own code.
void PutLE32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value);

// A dialog over an in-memory settings file, driven only through the user-input entry points.
class DialogTest : public ::testing::Test {
 protected:
  ScriptedHost host;
  FakeSystemInfo system;
  FakeDocumentOpener documents;
  MemoryFileAccess files;
  settings::SettingsStorage storage{files, host};
  std::unique_ptr<setup1::TPagesDlg> dlg;

  // Writes the record, followed by 110 bytes that are not part of it, and creates the dialog.
  void Create(const settings::SettingsRecord& record = DefaultRecord());
  // Creates the dialog and shows it.
  void Start(const settings::SettingsRecord& record = DefaultRecord());

  settings::SettingsRecord& Record() { return storage.Record(); }
  std::string FocusName() const;
  toolkit::Control& Named(std::string_view name) const { return dlg->Find(name); }

  // Clicks into the edit and replaces its text by typing.
  void Retype(toolkit::Control& edit, std::string_view text);
  // Enabled state of each control, in order.
  std::vector<bool> EnabledStates(std::initializer_list<const toolkit::Control*> controls) const;
};

}  // namespace setup1_test
