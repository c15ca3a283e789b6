// One QApplication for every test of the binary, created before any test runs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "qt/SharedQtSettings.h"

int main(int argc, char* argv[]) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no window system.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  // The user's configuration stays out of reach, as in the program; a test plants Qt's state here
  // to show that the dialogs ignore it.
  const QTemporaryDir configuration;
  qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
  qt::LeaveSharedQtSettingsAlone();
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
