// What a screen reader learns of the window: roles, names and descriptions, as Qt's accessibility
// reports them to AT-SPI.

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QColorDialog>
#include <QTest>

#include "DialogWindowFixture.h"
#include "ModalAnswers.h"

namespace qt_test {
namespace {

class AccessibilityTest : public DialogWindowFixture {
 protected:
  // Qt keeps the returned interface in its own cache, so callers must not delete it.
  QAccessibleInterface* Accessible(const char* name) const {
    return QAccessible::queryAccessibleInterface(Widget(name));
  }
  // The cast is unchecked: the name must belong to a button.
  bool QtChecked(const char* name) const { return static_cast<QAbstractButton*>(Widget(name))->isChecked(); }
};

TEST_F(AccessibilityTest, RadioButtonsAreAnnouncedAsRadioButtonsWhileTheModelKeepsThemExclusive) {
  EXPECT_EQ(Accessible("UseWinSound")->role(), QAccessible::RadioButton);
  EXPECT_EQ(Accessible("UseWAV")->role(), QAccessible::RadioButton);
  EXPECT_EQ(Accessible("SoundsCheckBox")->role(), QAccessible::CheckBox);

  ClickPageTab(1);
  ASSERT_TRUE(QtChecked("UseWinSound"));  // sounds on, the system's sound
  ClickControl("UseWAV");
  EXPECT_TRUE(QtChecked("UseWAV"));
  EXPECT_FALSE(QtChecked("UseWinSound"));
  ClickControl("UseWinSound");
  EXPECT_TRUE(QtChecked("UseWinSound"));
  EXPECT_FALSE(QtChecked("UseWAV"));
  EXPECT_EQ(Accessible("UseWAV")->role(), QAccessible::RadioButton);
  // Focused, an auto-exclusive button of Qt's would make itself its group's Tab stop.
  EXPECT_EQ(Widget("UseWinSound")->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(Widget("UseWAV")->focusPolicy(), Qt::NoFocus);
}

TEST_F(AccessibilityTest, AColorPanelTellsItsColorAndFollowsItsChanges) {
  ClickPageTab(2);
  EXPECT_EQ(Accessible("TextColorPanel")->text(QAccessible::Name), QStringLiteral("Text color"));
  EXPECT_EQ(Accessible("TextColorPanel")->text(QAccessible::Description), QStringLiteral("#ffffff"));
  EXPECT_EQ(Accessible("LowColorPanel")->text(QAccessible::Description), QStringLiteral("#000000"));

  ModalAnswers answers({{[](QWidget& modal) { return qobject_cast<QColorDialog*>(&modal) != nullptr; },
                         [](QWidget& modal) {
                           auto& picker = static_cast<QColorDialog&>(modal);
                           picker.setCurrentColor(QColor(0xFF, 0x00, 0x00));
                           picker.accept();
                         }}});
  ClickControl("LowColorChange");
  ASSERT_TRUE(answers.AllAnswered());
  EXPECT_EQ(Accessible("LowColorPanel")->text(QAccessible::Description), QStringLiteral("#ff0000"));
}

}  // namespace
}  // namespace qt_test
