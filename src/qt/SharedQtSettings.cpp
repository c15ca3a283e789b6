#include "qt/SharedQtSettings.h"

#include <QSettings>

namespace qt {

void LeaveSharedQtSettingsAlone() {
  // A path below a device file can never be a folder, not even for root: every read finds nothing
  // and every write fails quietly, where a real folder would receive the file.
  const QString nowhere = QStringLiteral("/dev/null");
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
      QSettings::setPath(format, scope, nowhere);
    }
  }
}

}  // namespace qt
