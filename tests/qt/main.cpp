// One QApplication for every test of the binary, created before any test runs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char* argv[]) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no window system.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  // The file dialog keeps its state in the user's configuration: keep the tests apart from it.
  const QTemporaryDir configuration;
  qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
