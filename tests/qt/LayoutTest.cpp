// Where the controls are, that their captions fit, their pictures and their accessible names.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "DialogWindowFixture.h"
#include "qt/Pictures.h"

namespace qt_test {
namespace {

using toolkit::Kind;

class LayoutTest : public DialogWindowFixture {
 protected:
  // Measures with the widget's own font. An ampersand in the text is measured like a letter, so
  // the result is then slightly too wide rather than too narrow.
  int TextWidth(const QWidget& widget, const QString& text) const {
    return QFontMetrics(widget.font()).horizontalAdvance(text);
  }

  // Brings the page that holds the control forward, as a label sizes itself only while shown.
  void ShowPageOf(const toolkit::Control& control) {
    // Starts at the parent and climbs to the top. A control that lies on no page leaves the active
    // page as it was.
    for (toolkit::Control* above = control.Parent(); above != nullptr; above = above->Parent()) {
      if (above->GetKind() == Kind::TabSheet) dialog_->SetActivePage(*above);
    }
  }
};

// The offscreen screen has the design's 96 dots per inch, so sizes are the form's own.
TEST_F(LayoutTest, ControlsSitWhereTheFormDescriptionPutsThem) {
  EXPECT_EQ(view_->size(), QSize(426, 303));
  EXPECT_EQ(Widget("MemUpdEdit")->geometry(), QRect(215, 22, 70, 21));
  EXPECT_EQ(Widget("MemFreeCheckBox")->geometry(), QRect(10, 90, 170, 17));
  EXPECT_EQ(Widget("BackColorPanel")->geometry(), QRect(190, 20, 40, 20));
  EXPECT_EQ(Widget("SaveBtn")->geometry(), QRect(40, 5, 140, 25));
  // Position alone, because a label's size follows from its caption and font.
  EXPECT_EQ(Widget("Label1")->pos(), QPoint(10, 25));
  EXPECT_EQ(Widget("Image1")->geometry(), QRect(20, 30, 32, 32));  // sized to the icon
}

// Adds up what a control needs beside its text, such as the indicator or margins, and compares the
// sum with its width. Labels are checked against their neighbours instead, and kinds not listed
// pass unchecked.
TEST_F(LayoutTest, EveryCaptionFitsItsControl) {
  const QStyle* style = view_->style();
  for (const auto& control : dialog_->Controls()) {
    QWidget* widget = view_->WidgetOf(*control);
    const QString text = QString::fromStdString(control->Text());
    SCOPED_TRACE(control->Name());
    switch (control->GetKind()) {
      case Kind::CheckBox:
        EXPECT_LE(style->pixelMetric(QStyle::PM_IndicatorWidth) +
                      style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) + TextWidth(*widget, text),
                  widget->width());
        break;
      case Kind::RadioButton:
        EXPECT_LE(style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                      style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing) + TextWidth(*widget, text),
                  widget->width());
        break;
      case Kind::BitButton: {
        const auto* button = static_cast<QPushButton*>(widget);
        // An icon takes its own width plus a gap of 4 pixels, so one 16 pixels wide adds 20.
        const int glyph = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        EXPECT_LE(2 * style->pixelMetric(QStyle::PM_ButtonMargin) + glyph + TextWidth(*widget, text),
                  widget->width());
        break;
      }
      case Kind::Label: {
        // A label sizes itself to its caption and must end before whatever follows it on its row.
        ShowPageOf(*control);
        const QRect label = widget->geometry();
        EXPECT_GE(label.width(), TextWidth(*widget, text));
        for (const toolkit::Control* sibling : control->Parent()->Children()) {
          const QRect other = view_->WidgetOf(*sibling)->geometry();
          // Two controls share a row when their vertical ranges have a pixel in common. An edit
          // from 22 to 42 shares one with a label whose top is 25, although their tops differ.
          const bool sameRow = other.top() <= label.bottom() && label.top() <= other.bottom();
          if (sibling != control.get() && sameRow && other.left() > label.left()) {
            // QRect's right edge is the last pixel inside, so a label ending at 99 may be followed
            // by a control starting at 100.
            EXPECT_LT(label.right(), other.left()) << "overlaps " << sibling->Name();
          }
        }
        break;
      }
      default:
        break;
    }
  }
}

TEST_F(LayoutTest, ACaptionChangedOnAHiddenPageFitsOnceThePageIsShown) {
  toolkit::Control& label = Control("Label23");
  const QString longer = QStringLiteral("A notice of the maker much longer than the one the form gives it");
  dialog_->SetText(label, longer.toStdString());
  // The change must happen while the label is hidden. If its page were already in front, the test
  // would pass without covering the late resize.
  ASSERT_FALSE(Widget("Label23")->isVisible());
  ShowPageOf(label);
  ASSERT_TRUE(Widget("Label23")->isVisible());
  EXPECT_GE(Widget("Label23")->width(), TextWidth(*Widget("Label23"), longer));
}

// The picture holds two glyphs side by side, the normal one on the left and the greyed one on the
// right. A picture of 32 by 16 would give two halves of 16 by 16.
TEST_F(LayoutTest, ButtonsShowTheGreyedHalfOfTheirGlyphWhileDisabled) {
  const QPixmap both = qt::Picture("file_glyph");
  ASSERT_FALSE(both.isNull());
  const QSize half(both.width() / 2, both.height());
  const auto* button = static_cast<QPushButton*>(Widget("LogFileSetBtn"));  // logging is off
  ASSERT_FALSE(button->isEnabled());
  EXPECT_EQ(button->iconSize(), half);
  // Compared as images because QPixmap has no comparison of its contents. The disabled half starts
  // at x = half.width().
  EXPECT_EQ(button->icon().pixmap(half, QIcon::Disabled).toImage(),
            both.copy(half.width(), 0, half.width(), half.height()).toImage());
  EXPECT_EQ(button->icon().pixmap(half, QIcon::Normal).toImage(),
            both.copy(0, 0, half.width(), half.height()).toImage());
  EXPECT_EQ(static_cast<QLabel*>(Widget("Image1"))->pixmap().size(), QSize(32, 32));
}

TEST_F(LayoutTest, InputControlsAreNamedForScreenReaders) {
  // A button's caption alone may not tell what it changes, so LowColorChange is expected to carry
  // the name of LowColorPanel after the word "Change".
  const std::pair<const char*, const char*> expected[] = {
      {"MemUpdEdit", "Memory usage sensor refresh interval"},
      {"CPUEdit", "and CPU usage is under"},
      {"VirtSndLimitEdit", "Play sound if free virtual memory is lower than"},
      {"MemFreeCheckBox", "Automatic Memory Optimization"},
      {"UseWinSound", "Use the default Windows sound"},
      {"LowColorPanel", "Low-level sensor color"},
      {"LowColorChange", "Change Low-level sensor color"},
      {"BackColorChange", "Change Main window background color"},
      {"SetWAVFileBtn", "Change File"},
      {"BitBtn1", "Dont' Save and Quit"},
  };
  for (const auto& [name, accessibleName] : expected) {
    EXPECT_EQ(Widget(name)->accessibleName(), QString::fromLatin1(accessibleName)) << name;
  }
}

// The model decides where the focus goes. A widget with a policy of its own could take it on a
// click or Tab behind the model's back, while focus set by the program works with NoFocus too.
TEST_F(LayoutTest, NoWidgetTakesTheFocusByItself) {
  EXPECT_EQ(view_->focusPolicy(), Qt::NoFocus);
  // The search is recursive, so it also reaches widgets that Qt creates inside others, such as the
  // tab bar.
  for (const QWidget* widget : view_->findChildren<QWidget*>()) {
    EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus) << widget->metaObject()->className();
  }
}

}  // namespace
}  // namespace qt_test
