#pragma once

namespace qt {

// Qt's file and colour dialogs keep their state (the folders visited, the view, custom colours) in
// the user's configuration through QSettings and read it back in the next run, in this program and
// in every other Qt program. This program has no settings of its own: afterwards those settings
// are neither read nor written. Call it before the first dialog is created.
void LeaveSharedQtSettingsAlone();

}  // namespace qt
