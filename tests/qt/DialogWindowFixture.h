#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>

#include "TestFileAccess.h"
#include "ViewDriver.h"
#include "qt/FormView.h"
#include "qt/QtHost.h"

namespace qt_test {

// The settings dialog on its real window, over a settings file in a temporary folder, shown and
// activated, with real message boxes. Input goes in as real key and mouse events.
class DialogWindowFixture : public ::testing::Test, public views_test::ViewDriver {
 public:
  // Real input, sent where Qt has its focus.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void Type(const QString& text);

  // The shared view cases' driver.
  ZOK_VIEW_DRIVER_OPERATIONS

 protected:
  void SetUp() override;
  void TearDown() override;

  QString SettingsPath() const { return folder_.filePath(QStringLiteral("zok.zok")); }

  QWidget* Widget(const char* name) const { return view_->WidgetOf(Control(name)); }
  QLineEdit* Edit(const char* name) const { return static_cast<QLineEdit*>(Widget(name)); }
  // The widget that has Qt's focus while the control has the model's.
  QWidget* QtFocusOf(const toolkit::Control& control) const;

  QTemporaryDir folder_;
  std::unique_ptr<qt::QtHost> host_;
  std::unique_ptr<qt::FormView> view_;

 private:
  std::unique_ptr<test_support::TestFileAccess> files_;
  // Where the pointer is: the widget under it, and the point in that widget.
  QWidget* pointer_ = nullptr;
  QPoint pointerAt_;
  std::unique_ptr<QWidget> otherWindow_;
};

}  // namespace qt_test
