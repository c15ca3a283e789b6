/*
 * Builds a small form from flat rows and records the events of its controls, so that tests can
 * compare what happened and in which order. Row fills a ControlSpec, and the constructor adds the
 * rows with a parent ahead of its children, linking them by name. The handlers are attached after
 * the last row, because a control added later would log nothing. TakeLog hands over the entries
 * and leaves the log empty for the next step.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ScriptedHost.h"
#include "toolkit/Form.h"

namespace toolkit_test {

using namespace toolkit;
using test_support::ScriptedHost;

// Two pages with a group box each, a bottom panel with two buttons. Every enter, exit and click
// is written to `log` as "enter:Name", "exit:Name", "click:Name".
class TestForm : public Form {
 public:
  explicit TestForm(Host& host) : Form(FormSpec{"Test", "Test", 200, 100, {}}, host) {
    Add(Row("Top", Kind::Panel, "", "", 0));
    Add(Row("Book", Kind::Notebook, "Top", "", 0));
    Add(Row("Page1", Kind::TabSheet, "Book", "One"));
    Add(Row("Page2", Kind::TabSheet, "Book", "Two"));
    Add(Row("Page3", Kind::TabSheet, "Book", "Three"));
    Add(Row("Box1", Kind::GroupBox, "Page1", "", 0));
    Add(Row("Label", Kind::Label, "Box1", "a label"));
    // Edit2 is added before Edit1 but has the later tab order, so a test can tell tab order from
    // creation order.
    Add(Row("Edit2", Kind::Edit, "Box1", "", 1, 3));
    Add(Row("Edit1", Kind::Edit, "Box1", "", 0, 3));
    Add(Row("Check", Kind::CheckBox, "Box1", "check", 2));
    Add(Row("Box2", Kind::GroupBox, "Page2", "", 0));
    Add(Row("RadioA", Kind::RadioButton, "Box2", "a", 0));
    Add(Row("RadioB", Kind::RadioButton, "Box2", "b", 1));
    Add(Row("Swatch", Kind::ColorPanel, "Box2", "", 2));
    Add(Row("Button2", Kind::BitButton, "Box2", "b2", 3));
    Add(Row("Bottom", Kind::Panel, "", "", 1));
    Add(Row("Save", Kind::BitButton, "Bottom", "save", 0));
    Add(Row("Quit", Kind::BitButton, "Bottom", "quit", 1));
    for (const auto& control : Controls()) {
      // The handlers outlive this loop, so they capture the control's own pointer and not the loop
      // variable.
      Control* c = control.get();
      c->events.enter = [this, c] { log.push_back("enter:" + c->Name()); };
      c->events.exit = [this, c] { log.push_back("exit:" + c->Name()); };
      c->events.click = [this, c] { log.push_back("click:" + c->Name()); };
    }
    // A page change is logged too, under the name of the page that is active when the handler
    // runs, for example "change:Page2".
    Find("Book").events.change = [this] { log.push_back("change:" + ActivePage(Find("Book")).Name()); };
  }

  static ControlSpec Row(std::string name, Kind kind, std::string parent, std::string caption,
                         int tabOrder = -1, int maxLength = 0) {
    ControlSpec description;
    description.name = std::move(name);
    description.kind = kind;
    description.parent = std::move(parent);
    description.caption = std::move(caption);
    description.tabOrder = tabOrder;
    description.maxLength = maxLength;
    return description;
  }

  Control& operator[](const char* name) { return Find(name); }
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

  std::vector<std::string> log;
};

}  // namespace toolkit_test
