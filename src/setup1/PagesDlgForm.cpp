/*
 * Holds the dialog's layout as one table of control rows and builds the form from it. Small maker
 * functions fill in a ControlSpec for one sort of control, the table lists their results, and the
 * constructor adds them to the form in table order. The form's own spec and the rows are each
 * created once, on first use, and then shared as read-only data. Rows name their parent by string,
 * so renaming a control means changing its children's rows too.
 */
#include "setup1/PagesDlgForm.h"

#include <string>
#include <utility>
#include <vector>

namespace setup1 {
namespace {

using toolkit::Bounds;
using toolkit::ControlSpec;
using toolkit::FontSpec;
using toolkit::Kind;

// Pictures the view draws on bitmap buttons and the picture control.
constexpr char kFileGlyph[] = "file_glyph";
constexpr char kColorGlyph[] = "color_glyph";
constexpr char kHomePageGlyph[] = "home_page_glyph";
constexpr char kOkGlyph[] = "ok_glyph";
constexpr char kAbortGlyph[] = "abort_glyph";
constexpr char kAppIcon[] = "app_icon";

// Given to pages, labels and the picture. Real tab orders in the table start at 0, so -1 cannot be
// mistaken for one.
constexpr int kNoTabStop = -1;
// Used both for the pages and for the group box inside each page, so that the box fills its page.
// It is 8 narrower and 28 less tall than the notebook's 416 by 259.
constexpr Bounds kPageArea{0, 0, 408, 231};

// The three About fonts are copied into the rows when the table is first built, so that first call
// belongs after the initialisation of this file's globals.
const FontSpec kAboutTitleFont{"Times New Roman", 11, true, true};
const FontSpec kAboutProgramFont{"Times New Roman", 14, true, true};
const FontSpec kAboutTextFont{"Times New Roman", 10, false, true};

// Small makers so that each row below reads like a line of the dialog's layout.
ControlSpec Captioned(std::string name, Kind kind, std::string parent, Bounds bounds, std::string caption,
                      int tabOrder) {
  // Font, length limit and picture are not set here: they keep ControlSpec's defaults until Label,
  // Edit or WithPicture fills them in.
  ControlSpec control;
  control.name = std::move(name);
  control.kind = kind;
  control.parent = std::move(parent);
  control.bounds = bounds;
  control.caption = std::move(caption);
  control.tabOrder = tabOrder;
  return control;
}

// The tab's text travels as the caption. The parent name is fixed here and has to match the name
// in the notebook's own row.
ControlSpec Page(std::string name, std::string tabText) {
  return Captioned(std::move(name), Kind::TabSheet, "PageControl", kPageArea, std::move(tabText), kNoTabStop);
}

// Labels size themselves to their caption, so only the corner is given.
ControlSpec Label(std::string name, std::string parent, int left, int top, std::string caption,
                  FontSpec font = {}) {
  // Width and height are passed as 0, so Label1 gets the bounds {10, 25, 0, 0}. A size written
  // here would have to follow every change of caption.
  ControlSpec control = Captioned(std::move(name), Kind::Label, std::move(parent), {left, top, 0, 0},
                                  std::move(caption), kNoTabStop);
  // Labels outside the About page pass no font and so store a default FontSpec.
  control.font = std::move(font);
  return control;
}

// Every edit of the dialog is 70 by 21 and starts empty.
ControlSpec Edit(std::string name, std::string parent, int left, int top, int maxLength, int tabOrder) {
  ControlSpec control =
      Captioned(std::move(name), Kind::Edit, std::move(parent), {left, top, 70, 21}, "", tabOrder);
  // Most edits allow 10 characters, just enough for 2147483647, the largest signed 32-bit number.
  // CPUEdit allows 3, enough for 100.
  control.maxLength = maxLength;
  return control;
}

// Takes a finished row and hands it back with a picture, so it can wrap the result of another
// maker, as Button and the Image1 row do.
ControlSpec WithPicture(ControlSpec control, std::string picture) {
  control.picture = std::move(picture);
  return control;
}

ControlSpec Button(std::string name, std::string parent, Bounds bounds, std::string caption, int tabOrder,
                   std::string picture) {
  return WithPicture(
      Captioned(std::move(name), Kind::BitButton, std::move(parent), bounds, std::move(caption), tabOrder),
      std::move(picture));
}

// Colour panels carry their layout's tab order, but their kind takes no part in Tab navigation.
ControlSpec ColorPanel(std::string name, int top, int tabOrder) {
  // The fixed left edge and size keep the five panels in one column. Each panel shares its top
  // with its Change button, such as 20 for BackColorPanel and BackColorChange, so the two rows
  // must be moved together.
  return Captioned(std::move(name), Kind::ColorPanel, "ColorsBox", {190, top, 40, 20}, "", tabOrder);
}

// Bounds are left, top, width and height inside the parent: SaveBtn at top 5 in Panel2, itself at
// top 269, lies 274 below the top of the client area. An empty parent name puts the two panels
// directly on the form. A parent's row stands above those of its children; keep that order when
// inserting rows. Tab orders start again at 0 within a parent, so a new control only affects the
// numbers of its siblings.
std::vector<ControlSpec> BuildControlSpecs() {
  // A braced list copies its rows into the vector, a cost paid once because the caller keeps the
  // result.
  return {
      Captioned("Panel1", Kind::Panel, "", {0, 0, 426, 269}, "", 0),
      Captioned("PageControl", Kind::Notebook, "Panel1", {5, 5, 416, 259}, "", 0),

      // Sensors
      Page("TabSheet1", "Sensors"),
      Captioned("SensorsBox", Kind::GroupBox, "TabSheet1", kPageArea, "Sensor Properties", 0),
      Label("Label1", "SensorsBox", 10, 25, "Memory usage sensor refresh interval :"),
      Label("Label2", "SensorsBox", 10, 55, "CPU usage sensor refresh interval :"),
      Label("Label3", "SensorsBox", 290, 25, "sec."),
      Label("Label4", "SensorsBox", 290, 55, "sec."),
      Label("MemUpdMin", "SensorsBox", 320, 25, "min."),
      Label("CPUUpdMin", "SensorsBox", 320, 55, "min."),
      Label("Label5", "SensorsBox", 35, 110, "If free physical memory is lower than :"),
      Label("Label6", "SensorsBox", 35, 135, "... and CPU usage is under :"),
      Label("Label7", "SensorsBox", 35, 160, "Delay between optimizations :"),
      Label("Label8", "SensorsBox", 290, 110, "Mb"),
      Label("Label9", "SensorsBox", 290, 135, "%"),
      Label("Label10", "SensorsBox", 290, 160, "sec."),
      Label("DelayMin", "SensorsBox", 320, 159, "min."),
      Label("LogFileName", "SensorsBox", 90, 196, "logfilename"),
      Edit("MemUpdEdit", "SensorsBox", 215, 22, 10, 0),
      Edit("CPUUpdEdit", "SensorsBox", 215, 52, 10, 1),
      Captioned("MemFreeCheckBox", Kind::CheckBox, "SensorsBox", {10, 90, 170, 17},
                "Automatic Memory Optimization", 2),
      Edit("FreePhysEdit", "SensorsBox", 215, 107, 10, 3),
      Edit("CPUEdit", "SensorsBox", 215, 132, 3, 4),
      Edit("DelayEdit", "SensorsBox", 215, 157, 10, 5),
      Captioned("LogCheckBox", Kind::CheckBox, "SensorsBox", {10, 195, 77, 17}, "Use log file", 6),
      Button("LogFileSetBtn", "SensorsBox", {304, 192, 90, 20}, "Change File", 7, kFileGlyph),

      // Sounds
      Page("TabSheet2", "Sounds"),
      Captioned("SoundsBox", Kind::GroupBox, "TabSheet2", kPageArea, "Sound Properties", 0),
      Label("Label16", "SoundsBox", 30, 110, "Play sound if free physical memory is lower than :"),
      Label("Label17", "SoundsBox", 30, 140, "Play sound if free virtual memory is lower than :"),
      Label("Label18", "SoundsBox", 345, 110, "Mb"),
      Label("Label19", "SoundsBox", 345, 140, "Mb"),
      Label("WAVFileName", "SoundsBox", 120, 76, "waw"),
      Captioned("SoundsCheckBox", Kind::CheckBox, "SoundsBox", {10, 25, 97, 17}, "Use Sounds", 0),
      Captioned("UseWinSound", Kind::RadioButton, "SoundsBox", {30, 50, 200, 17},
                "Use the default Windows sound", 1),
      Captioned("UseWAV", Kind::RadioButton, "SoundsBox", {30, 75, 91, 17}, "Use WAV file", 2),
      Edit("PhysSndLimitEdit", "SoundsBox", 270, 107, 10, 3),
      Edit("VirtSndLimitEdit", "SoundsBox", 270, 137, 10, 4),
      Button("SetWAVFileBtn", "SoundsBox", {304, 72, 90, 20}, "Change File", 5, kFileGlyph),

      // Colors: the top button comes last in the page's tab order.
      Page("TabSheet3", "Colors"),
      Captioned("ColorsBox", Kind::GroupBox, "TabSheet3", kPageArea, "Color Properties", 0),
      Label("Label11", "ColorsBox", 10, 25, "Main window background color :"),
      Label("Label12", "ColorsBox", 10, 55, "Text color :"),
      Label("Label13", "ColorsBox", 10, 85, "Low-level sensor color :"),
      Label("Label14", "ColorsBox", 10, 115, "Medium-level sensor color :"),
      Label("Label15", "ColorsBox", 10, 145, "High-level sensor color :"),
      ColorPanel("BackColorPanel", 20, 0),
      ColorPanel("TextColorPanel", 50, 1),
      ColorPanel("LowColorPanel", 80, 2),
      ColorPanel("MedColorPanel", 110, 3),
      ColorPanel("HighColorPanel", 140, 4),
      Button("TextColorChange", "ColorsBox", {265, 50, 75, 20}, "Change", 5, kColorGlyph),
      Button("LowColorChange", "ColorsBox", {265, 80, 75, 20}, "Change", 6, kColorGlyph),
      Button("MedColorChange", "ColorsBox", {265, 110, 75, 20}, "Change", 7, kColorGlyph),
      Button("HighColorChange", "ColorsBox", {265, 140, 75, 20}, "Change", 8, kColorGlyph),
      Button("BackColorChange", "ColorsBox", {265, 20, 75, 20}, "Change", 9, kColorGlyph),

      // About
      Page("TabSheet4", "About"),
      Captioned("AboutBox", Kind::GroupBox, "TabSheet4", kPageArea, "ZOK Setup About", 0),
      WithPicture(Captioned("Image1", Kind::Picture, "AboutBox", {20, 30, 32, 32}, "", kNoTabStop), kAppIcon),
      Label("Label20", "AboutBox", 90, 30, "Zokara", kAboutTitleFont),
      Label("Label21", "AboutBox", 90, 50, "Setup program", kAboutProgramFont),
      Label("Label22", "AboutBox", 90, 80, "Version 2.0", kAboutTextFont),
      Label("Label23", "AboutBox", 90, 100, "Copyright (C) the ZOK authors. All rights reserved.",
            kAboutTextFont),
      Button("VisitWebBtn", "AboutBox", {90, 195, 180, 25}, "Visit Home page", 0, kHomePageGlyph),

      // The bar with the two ways out.
      Captioned("Panel2", Kind::Panel, "", {0, 269, 426, 34}, "", 1),
      Button("SaveBtn", "Panel2", {40, 5, 140, 25}, "Save and Quit", 0, kOkGlyph),
      Button("BitBtn1", "Panel2", {240, 5, 140, 25}, "Dont' Save and Quit", 1, kAbortGlyph),
  };
}

}  // namespace

const toolkit::FormSpec& PagesDlgFormSpec() {
  // The client size has to agree with the two outer panels: both are 426 wide, and their heights,
  // 269 and 34, add up to 303. Designated initialisers must follow the order in which FormSpec
  // declares its members.
  static const toolkit::FormSpec form{.name = "PagesDlg",
                                      .caption = "ZOK Setup v2.0",
                                      .clientWidth = 426,
                                      .clientHeight = 303,
                                      .font = {"MS Sans Serif", 8, false}};
  return form;
}

// The span only views the rows. It stays valid after the call because the vector behind it is
// static and is not changed once built.
std::span<const toolkit::ControlSpec> PagesDlgControlSpecs() {
  // The first call builds the table and later calls return the same rows, so every form made in
  // one run shares them.
  static const std::vector<ControlSpec> rows = BuildControlSpecs();
  return rows;
}

// The base class is constructed first, from the form's spec and the host, so Add already works on
// a complete Form.
PagesDlgForm::PagesDlgForm(toolkit::Host& host) : Form(PagesDlgFormSpec(), host) {
  // Adding in table order brings each parent in before its children.
  for (const ControlSpec& row : PagesDlgControlSpecs()) Add(row);
}

}  // namespace setup1
