#pragma once

#include "toolkit/Host.h"

namespace views_test {

// The open-file dialog as the dialog sets it up for its log file, for the pickers' own tests.
inline toolkit::OpenDialog LogFileDialog() {
  using toolkit::OpenOption;
  return {.title = "ZOK log file selection",
          .filter = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Log Files (*.wr)|*.wr",
          .options = {OpenOption::HideReadOnly, OpenOption::PathMustExist, OpenOption::CreatePrompt,
                      OpenOption::NoNetworkButton},
          .fileName = {},
          .filterIndex = 1};
}

}  // namespace views_test
