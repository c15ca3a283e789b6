// What a screen reader reads of the dialog: on every page, the names of the edits, check boxes,
// radio buttons, buttons, colour panels, the picture and the frames are those of the Linux
// program's accessible tree, and each colour panel's value is its colour. Read through the
// system's accessibility interface where Wine answers it; Wine takes the accessibility annotations
// without ever giving them back, so those are read from what the view annotated.

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "DialogWindowFixture.h"
#include "platform/win32/AnsiText.h"
#include "toolkit/FormBinding.h"

// After the Windows headers, whose types it uses.
#include <oleacc.h>

namespace win32_test {
namespace {

using toolkit::Kind;

// The kinds of control whose names both views must give alike, by the Linux tree's role names.
const std::map<std::string, Kind> kComparedRoles = {
    {"text", Kind::Edit},
    {"check box", Kind::CheckBox},
    {"radio button", Kind::RadioButton},
    {"push button", Kind::BitButton},
    {"frame", Kind::ColorPanel},
    {"image", Kind::Picture},
    {"panel", Kind::GroupBox},
};

// Each page of the Linux tree: the names it lists for each compared kind, in order.
using NamesByKind = std::map<Kind, std::vector<std::wstring>>;

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The Linux program's accessible tree, compiled into the test program: "== Page" starts a page,
// then one "role | name | description | states" line per element.
std::map<std::string, NamesByKind> LinuxTree() {
  const HRSRC resource = FindResourceW(nullptr, L"ACCESSIBLE_TREE", MAKEINTRESOURCEW(10));  // RT_RCDATA
  const HGLOBAL loaded = resource != nullptr ? LoadResource(nullptr, resource) : nullptr;
  if (loaded == nullptr) return {};
  std::istringstream lines(
      std::string(static_cast<const char*>(LockResource(loaded)), SizeofResource(nullptr, resource)));
  std::map<std::string, NamesByKind> pages;
  NamesByKind* page = nullptr;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("== ", 0) == 0) {
      page = &pages[line.substr(3)];
      continue;
    }
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, '|');) fields.push_back(Trimmed(field));
    if (page == nullptr || fields.size() < 2) continue;
    if (const auto role = kComparedRoles.find(fields[0]); role != kComparedRoles.end())
      (*page)[role->second].push_back(platform::WideFromAnsi(fields[1]));
  }
  return pages;
}

// IAccessible's identifier, written out: the import library's copy linked here holds another value.
constexpr IID kIAccessible = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// What a screen reader gets from a control's window, through the system's interface.
struct ReaderView {
  bool answered = false;
  std::wstring name;
  long role = 0;
};

ReaderView ReadAsScreenReader(HWND window) {
  // A screen reader is a COM client.
  static const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  (void)com;
  ReaderView view;
  IAccessible* accessible = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), kIAccessible,
                                        reinterpret_cast<void**>(&accessible))))
    return view;
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  if (accessible->get_accName(self, &name) == S_OK && name != nullptr) {
    view.answered = true;
    view.name = name;
    SysFreeString(name);
  }
  VARIANT role{};
  if (SUCCEEDED(accessible->get_accRole(self, &role)) && role.vt == VT_I4) view.role = role.lVal;
  accessible->Release();
  return view;
}

class AccessibilityTest : public DialogWindowFixture {
 protected:
  // The name a screen reader reads: the annotation where the view made one, as Windows answers
  // it first, otherwise what the system's interface says of the window.
  std::wstring ReadName(HWND window) const {
    const std::wstring annotated = annotations_.Of(window).name;
    return !annotated.empty() ? annotated : ReadAsScreenReader(window).name;
  }

  // The names the view gives the compared kinds on a page, with the controls on no page (the two
  // buttons at the bottom), in the form's order.
  NamesByKind NamesOnPage(const toolkit::Control& page) {
    NamesByKind names;
    for (const auto& control : Dialog().Controls()) {
      const toolkit::Control* on = toolkit::FormBinding::PageOf(*control);
      if (on != nullptr && on != &page) continue;
      const auto compared = std::find_if(kComparedRoles.begin(), kComparedRoles.end(),
                                         [&](const auto& role) { return role.second == control->GetKind(); });
      if (compared != kComparedRoles.end())
        names[control->GetKind()].push_back(ReadName(view_->WindowOf(*control)));
    }
    return names;
  }
};

TEST_F(AccessibilityTest, EveryPageNamesItsControlsAsTheLinuxTreeDoes) {
  const std::map<std::string, NamesByKind> tree = LinuxTree();
  ASSERT_EQ(tree.size(), 4u) << "the Linux tree is not compiled in";
  for (const toolkit::Control* page : Control("PageControl").Children()) {
    SCOPED_TRACE(page->Text());
    const auto expected = tree.find(page->Text());
    ASSERT_NE(expected, tree.end());
    NamesByKind shown = NamesOnPage(*page);
    NamesByKind wanted = expected->second;
    // The Linux tree lists the controls in its own order; each name once per control either way.
    for (NamesByKind* names : {&shown, &wanted}) {
      for (auto& [kind, list] : *names) std::sort(list.begin(), list.end());
    }
    for (const auto& [role, kind] : kComparedRoles) {
      SCOPED_TRACE(role);
      EXPECT_EQ(shown[kind], wanted[kind]);
    }
  }
}

TEST_F(AccessibilityTest, WhereWineAnswersItReadsTheNamesAndTheEditRole) {
  // The colour panels show no text: their window text is their name, and the system reads it.
  EXPECT_EQ(ReadAsScreenReader(Window("LowColorPanel")).name, L"Low-level sensor color");
  EXPECT_EQ(ReadAsScreenReader(Window("SoundsCheckBox")).name, L"Use Sounds");
  EXPECT_EQ(ReadAsScreenReader(Window("SensorsBox")).name, L"Sensor Properties");
  const ReaderView edit = ReadAsScreenReader(Window("MemUpdEdit"));
  ASSERT_TRUE(edit.answered);
  EXPECT_EQ(edit.role, ROLE_SYSTEM_TEXT);
}

TEST_F(AccessibilityTest, NamingShowsNothing) {
  // The buttons of the colour rows keep their caption; only screen readers hear the row's label.
  EXPECT_EQ(WindowText("LowColorChange"), L"Change");
  EXPECT_EQ(annotations_.Of(Window("LowColorChange")).name, L"Change Low-level sensor color");
  EXPECT_EQ(WindowText("MemUpdEdit"), L"30");
}

TEST_F(AccessibilityTest, AColourPanelsValueFollowsItsColour) {
  struct Case {
    std::uint32_t color;
    const wchar_t* value;
  };
  // Red in the lowest byte; the top byte is no colour channel.
  const Case cases[] = {
      {0x000000, L"#000000"}, {0x00FF00, L"#00ff00"}, {0x123456, L"#563412"}, {0xAB0000FF, L"#ff0000"}};
  toolkit::Control& panel = Control("HighColorPanel");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.color);
    Dialog().SetColor(panel, c.color);
    EXPECT_EQ(annotations_.Of(Window("HighColorPanel")).value, c.value);
  }
}

}  // namespace
}  // namespace win32_test
