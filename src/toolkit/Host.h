#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "platform/MessageBoxPort.h"

namespace toolkit {

enum class OpenOption { HideReadOnly, PathMustExist, FileMustExist, CreatePrompt, NoNetworkButton };

// The one open-file dialog of a form. Title, filter and options are set before every run;
// the file name and filter index are kept from the last accepted run.
struct OpenDialog {
  std::string title;
  std::string filter;  // "Description|pattern|Description|pattern"
  std::set<OpenOption> options;
  std::string fileName;  // offered first; the chosen full path after an accepted run
  int filterIndex = 1;   // 1-based position of the filter chosen last
};

// How a run of the open-file dialog ended.
enum class OpenResult {
  Accepted,   // the chosen path and filter index are stored in the dialog
  Cancelled,  // the dialog is as it was
  // A file was chosen whose path the program's text cannot hold exactly (on Windows, the ANSI code
  // page); the dialog is as it was.
  PathNotRepresentable,
};

// The one colour dialog of a form: it preselects its own colour and keeps what was confirmed.
struct ColorDialog {
  std::uint32_t color = 0;  // red in the lowest byte
};

// What only a window system has. Tests answer it from a script.
class Host : public platform::MessageBoxPort {
 public:
  // Modal. On acceptance the host stores the chosen path and filter index in the dialog; on cancel,
  // failure or a path it cannot hold it leaves the dialog as it was.
  virtual OpenResult RunOpenDialog(OpenDialog& dialog) = 0;
  // Modal, preselecting dialog.color. On OK stores the chosen colour and returns true.
  virtual bool RunColorDialog(ColorDialog& dialog) = 0;
  // Takes effect once the running handler has returned.
  virtual void EndEventLoop() = 0;
  // Ends the program before the event loop ever runs; the window is never shown.
  virtual void EndProcess(int exitCode) = 0;
  virtual void SetHintHidePause(int milliseconds) = 0;
};

}  // namespace toolkit
