#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>

#include "fieldrules/FieldRules.h"
#include "platform/DocumentOpener.h"
#include "platform/SystemInfo.h"
#include "settings/SettingsRecord.h"
#include "settings/SettingsStorage.h"
#include "setup1/PagesDlgForm.h"
#include "toolkit/Control.h"
#include "toolkit/Form.h"
#include "toolkit/Host.h"

namespace setup1 {

// The settings dialog: every control of its form description and every handler behind it.
// Constructing it loads the settings (or ends the process through the host); the view then
// activates it and feeds it the user's input.
class TPagesDlg : public PagesDlgForm {
 public:
  TPagesDlg(toolkit::Host& host, settings::SettingsStorage& storage, platform::SystemInfo& system,
            platform::DocumentOpener& documents);

  toolkit::Control& PageControl{Find("PageControl")};
  toolkit::Control& TabSheet1{Find("TabSheet1")};
  toolkit::Control& TabSheet2{Find("TabSheet2")};
  toolkit::Control& TabSheet3{Find("TabSheet3")};
  toolkit::Control& TabSheet4{Find("TabSheet4")};

  // Sensors
  toolkit::Control& SensorsBox{Find("SensorsBox")};
  toolkit::Control& MemUpdMin{Find("MemUpdMin")};
  toolkit::Control& CPUUpdMin{Find("CPUUpdMin")};
  toolkit::Control& Label5{Find("Label5")};
  toolkit::Control& Label6{Find("Label6")};
  toolkit::Control& Label7{Find("Label7")};
  toolkit::Control& Label8{Find("Label8")};
  toolkit::Control& Label9{Find("Label9")};
  toolkit::Control& Label10{Find("Label10")};
  toolkit::Control& DelayMin{Find("DelayMin")};
  toolkit::Control& LogFileName{Find("LogFileName")};
  toolkit::Control& MemUpdEdit{Find("MemUpdEdit")};
  toolkit::Control& CPUUpdEdit{Find("CPUUpdEdit")};
  toolkit::Control& MemFreeCheckBox{Find("MemFreeCheckBox")};
  toolkit::Control& FreePhysEdit{Find("FreePhysEdit")};
  toolkit::Control& CPUEdit{Find("CPUEdit")};
  toolkit::Control& DelayEdit{Find("DelayEdit")};
  toolkit::Control& LogCheckBox{Find("LogCheckBox")};
  toolkit::Control& LogFileSetBtn{Find("LogFileSetBtn")};

  // Sounds
  toolkit::Control& SoundsBox{Find("SoundsBox")};
  toolkit::Control& Label16{Find("Label16")};
  toolkit::Control& Label17{Find("Label17")};
  toolkit::Control& Label18{Find("Label18")};
  toolkit::Control& Label19{Find("Label19")};
  toolkit::Control& WAVFileName{Find("WAVFileName")};
  toolkit::Control& SoundsCheckBox{Find("SoundsCheckBox")};
  toolkit::Control& UseWinSound{Find("UseWinSound")};
  toolkit::Control& UseWAV{Find("UseWAV")};
  toolkit::Control& PhysSndLimitEdit{Find("PhysSndLimitEdit")};
  toolkit::Control& VirtSndLimitEdit{Find("VirtSndLimitEdit")};
  toolkit::Control& SetWAVFileBtn{Find("SetWAVFileBtn")};

  // Colors
  toolkit::Control& ColorsBox{Find("ColorsBox")};
  toolkit::Control& BackColorPanel{Find("BackColorPanel")};
  toolkit::Control& TextColorPanel{Find("TextColorPanel")};
  toolkit::Control& LowColorPanel{Find("LowColorPanel")};
  toolkit::Control& MedColorPanel{Find("MedColorPanel")};
  toolkit::Control& HighColorPanel{Find("HighColorPanel")};
  toolkit::Control& TextColorChange{Find("TextColorChange")};
  toolkit::Control& LowColorChange{Find("LowColorChange")};
  toolkit::Control& MedColorChange{Find("MedColorChange")};
  toolkit::Control& HighColorChange{Find("HighColorChange")};
  toolkit::Control& BackColorChange{Find("BackColorChange")};

  // About
  toolkit::Control& VisitWebBtn{Find("VisitWebBtn")};

  // The two ways out
  toolkit::Control& SaveBtn{Find("SaveBtn")};
  toolkit::Control& BitBtn1{Find("BitBtn1")};

  // The machine's totals in whole megabytes, read once at start-up.
  std::uint32_t TotalPhysMB = 0;
  std::uint32_t TotalPageFileMB = 0;

  // Shared by the log and WAV pickers, so the last chosen file and filter carry over.
  toolkit::OpenDialog OpenDialog;
  // Keeps the last confirmed colour as the next preselection, across all five rows.
  toolkit::ColorDialog ColorDialog1;

  // The dialog's own events.
  void FormCreate();
  void FormActivate();
  void FormClose(toolkit::CloseAction& action);
  void SaveBtnClick();
  void BitBtn1Click();
  void PageControlChange();

  // The Enter-key chain through the entry fields.
  void MemUpdEditKeyPress(char& key);
  void CPUUpdEditKeyPress(char& key);
  void FreePhysEditKeyPress(char& key);
  void CPUEditKeyPress(char& key);
  void DelayEditKeyPress(char& key);
  void PhysSndLimitEditKeyPress(char& key);
  void VirtSndLimitEditKeyPress(char& key);

  // Checking and storing the typed numbers.
  void MemUpdEditExit();
  void CPUUpdEditExit();
  void FreePhysEditExit();
  void CPUEditExit();
  void DelayEditExit();
  void PhysSndLimitEditExit();
  void VirtSndLimitEditExit();

  // Sensors page
  void SensorsBoxEnter();
  void MemFreeCheckBoxClick();
  void LogCheckBoxClick();
  void LogFileSetBtnClick();

  // Sounds page
  void SoundsBoxEnter();
  void SoundsCheckBoxClick();
  void UseWinSoundClick();
  void UseWAVClick();
  void SetWAVFileBtnClick();

  // Colors page
  void ColorsBoxEnter();
  void BackColorChangeClick();
  void TextColorChangeClick();
  void LowColorChangeClick();
  void MedColorChangeClick();
  void HighColorChangeClick();

  // About page
  void VisitWebBtnClick();

 private:
  void WireEvents();
  settings::SettingsRecord& Record() { return storage_.Record(); }
  void ShowError(const std::string& text);

  // Shows the error box of a failed close, which the storage leaves to its caller. True only when
  // the load or save went through.
  bool ReportCloseFailure(settings::StorageResult result);

  // The entry families; each handler passes only what sets its entry apart.
  void RefuseEntry(toolkit::Control& edit, const std::string& message);
  void LeaveCountEntry(toolkit::Control& edit, const fieldrules::CountEntry& entry,
                       toolkit::Control* minutesLabel);
  void LeaveMegabyteEntry(toolkit::Control& edit, const fieldrules::MegabyteEntry& entry);
  void FollowEnterChain(char key, toolkit::Control& next);

  // Runs the shared open-file dialog; the chosen path when it was accepted and fits a text field.
  std::optional<std::string> PickFile(const std::string& title, std::set<toolkit::OpenOption> options,
                                      const std::string& filter);

  void EnableAll(std::initializer_list<toolkit::Control*> controls, bool enabled);
  void RunSwitchTo(toolkit::Control& checkBox, bool on);

  struct ColorRow {
    toolkit::Control& panel;
    settings::ColorField field;
  };
  const ColorRow& RowOf(const toolkit::Control& panel) const;
  void ChangeColor(const toolkit::Control& panel);

  settings::SettingsStorage& storage_;
  platform::SystemInfo& system_;
  platform::DocumentOpener& documents_;

  // The five colour rows from top to bottom.
  const ColorRow colorRows_[5] = {
      {BackColorPanel, settings::fields::BackColor}, {TextColorPanel, settings::fields::TextColor},
      {LowColorPanel, settings::fields::LowColor},   {MedColorPanel, settings::fields::MedColor},
      {HighColorPanel, settings::fields::HighColor},
  };
};

}  // namespace setup1
