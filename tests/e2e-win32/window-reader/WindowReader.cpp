// Reads another program's windows from outside, for the end-to-end tests under Wine: run it in the
// same Wine server as the program. Output is UTF-8, one line per window, tab-separated key=value
// fields; backslash, tab, carriage return and line feed in texts are written \\ \t \r \n.
//
//   window_reader [--wait SECONDS] controls CAPTION   the top-level window with exactly this caption,
//                                                 then each of its controls, depth first
//   window_reader [--wait SECONDS] box CAPTION        the message box with exactly this caption
//   window_reader boxes                               every visible message box
//   window_reader windows                             every visible top-level window
//   window_reader serve                               the same commands read from standard input,
//                                                 one a line, arguments separated by tabs
//
// Exit code 0 when the window was found, 1 when not (after waiting), 2 on a usage error.
//
// Coordinates are physical pixels: "centre" on the screen (where to click), "rect" as left, top,
// width and height in the top-level window's client area.

#include <windows.h>

#include <chrono>
#include <cwchar>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "WindowFacts.h"

namespace {

using namespace window_reader;

class Line {
 public:
  explicit Line(const wchar_t* what) : text_(what) {}

  Line& Field(const wchar_t* key, const std::wstring& value) {
    text_ += L'\t';
    text_ += key;
    text_ += L'=';
    for (const wchar_t c : value) {
      switch (c) {
        case L'\\':
          text_ += L"\\\\";
          break;
        case L'\t':
          text_ += L"\\t";
          break;
        case L'\r':
          text_ += L"\\r";
          break;
        case L'\n':
          text_ += L"\\n";
          break;
        default:
          text_ += c;
      }
    }
    return *this;
  }
  Line& Field(const wchar_t* key, long long value) { return Field(key, std::to_wstring(value)); }
  Line& Flag(const wchar_t* key, bool value) { return Field(key, value ? L"1" : L"0"); }

  void Print() {
    text_ += L'\n';
    const int size = WideCharToMultiByte(CP_UTF8, 0, text_.data(), static_cast<int>(text_.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text_.data(), static_cast<int>(text_.size()), bytes.data(), size, nullptr,
                        nullptr);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
              nullptr);
  }

 private:
  std::wstring text_;
};

std::wstring Joined(const std::vector<std::wstring>& parts) {
  std::wstring joined;
  for (const std::wstring& part : parts) {
    if (!joined.empty()) joined += L'|';
    joined += part;
  }
  return joined;
}

// A plain function, not a lambda: on 32-bit Windows the callback must use the stdcall convention.
BOOL CALLBACK CollectVisible(HWND window, LPARAM found) {
  if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  return TRUE;
}

std::vector<HWND> VisibleTopLevelWindows() {
  std::vector<HWND> windows;
  EnumWindows(CollectVisible, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

bool IsMessageBox(HWND window) {
  return ClassOf(window) == L"#32770";
}

std::optional<HWND> FindTopLevel(const std::wstring& caption, bool messageBox) {
  for (HWND window : VisibleTopLevelWindows()) {
    if (TextOf(window) == caption && (!messageBox || IsMessageBox(window))) return window;
  }
  return std::nullopt;
}

std::optional<HWND> WaitForTopLevel(const std::wstring& caption, bool messageBox, double waitSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
  for (;;) {
    if (auto found = FindTopLevel(caption, messageBox)) return found;
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

std::vector<HWND> ChildrenOf(HWND parent) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  return children;
}

std::wstring Coordinates(long a, long b) {
  return std::to_wstring(a) + L',' + std::to_wstring(b);
}

void PrintControls(HWND top, HWND parent, int depth, HWND focus, int& index) {
  for (HWND control : ChildrenOf(parent)) {
    RECT area{};
    GetWindowRect(control, &area);
    POINT corner{area.left, area.top};
    ScreenToClient(top, &corner);
    const std::wstring className = ClassOf(control);
    const std::wstring text = TextOf(control);
    const int checked = CheckedStateOf(control);
    Line line(L"control");
    line.Field(L"index", ++index)
        .Field(L"depth", depth)
        .Field(L"class", className)
        .Field(L"kind", ButtonKindOf(control))
        .Field(L"id", GetDlgCtrlID(control))
        .Field(L"text", text)
        .Field(L"checked", checked < 0 ? std::wstring(L"-") : std::to_wstring(checked))
        .Flag(L"enabled", IsWindowEnabled(control))
        .Flag(L"visible", IsWindowVisible(control))
        .Flag(L"focused", control == focus)
        .Field(L"centre", Coordinates((area.left + area.right) / 2, (area.top + area.bottom) / 2))
        .Field(L"rect", Coordinates(corner.x, corner.y) + L',' +
                            Coordinates(area.right - area.left, area.bottom - area.top));
    if (className == L"Edit") {
      // Screen readers name an edit after the static just before it in the z-order.
      HWND before = GetWindow(control, GW_HWNDPREV);
      line.Field(L"label", before != nullptr && ClassOf(before) == L"Static" ? TextOf(before) : L"")
          .Field(L"selection", SelectionOf(control));
    }
    if (className == L"SysTabControl32") {
      const std::vector<std::wstring> tabs = TabCaptionsOf(control);
      const int current = CurrentTabOf(control);
      line.Field(L"tabs", Joined(tabs))
          .Field(L"page", current >= 0 && current < static_cast<int>(tabs.size())
                              ? tabs[static_cast<std::size_t>(current)]
                              : L"");
    }
    if (className == L"Static" && text.empty()) line.Field(L"pixel", CentrePixelOf(control));
    line.Print();
    PrintControls(top, control, depth + 1, focus, index);
  }
}

int IndexOf(HWND top, HWND wanted) {
  int index = 0;
  std::vector<HWND> pending = ChildrenOf(top);
  // The same depth-first order as PrintControls.
  for (size_t i = 0; i < pending.size(); ++i) {
    ++index;
    if (pending[i] == wanted) return index;
    const std::vector<HWND> children = ChildrenOf(pending[i]);
    pending.insert(pending.begin() + static_cast<std::ptrdiff_t>(i) + 1, children.begin(), children.end());
  }
  return 0;
}

void PrintWindowAndControls(HWND top) {
  const ThreadFocus focus = FocusOf(top);
  RECT client{};
  GetClientRect(top, &client);
  POINT origin{0, 0};
  ClientToScreen(top, &origin);
  Line(L"window")
      .Field(L"caption", TextOf(top))
      .Field(L"class", ClassOf(top))
      .Flag(L"active", focus.active == top)
      .Field(L"focus", IndexOf(top, focus.focus))
      .Field(L"client", Coordinates(origin.x, origin.y) + L',' + Coordinates(client.right, client.bottom))
      .Print();
  int index = 0;
  PrintControls(top, top, 1, focus.focus, index);
}

void PrintBox(HWND box) {
  std::wstring text;
  HWND icon = nullptr;
  std::vector<std::wstring> buttons;
  std::vector<std::wstring> centres;
  const HWND defaultButton = DefaultButtonOf(box);
  std::wstring defaultCaption;
  std::wstring focused;
  const ThreadFocus focus = FocusOf(box);
  for (HWND child : ChildrenOf(box)) {
    if (!IsWindowVisible(child)) continue;
    const std::wstring className = ClassOf(child);
    if (className == L"Static") {
      if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
        icon = child;
      else if (text.empty())
        text = TextOf(child);
    } else if (className == L"Button") {
      buttons.push_back(TextOf(child));
      if (child == defaultButton) defaultCaption = buttons.back();
      RECT area{};
      GetWindowRect(child, &area);
      centres.push_back(Coordinates((area.left + area.right) / 2, (area.top + area.bottom) / 2));
      if (child == focus.focus) focused = buttons.back();
    }
  }
  HWND owner = GetWindow(box, GW_OWNER);
  Line(L"box")
      .Field(L"caption", TextOf(box))
      .Field(L"text", text)
      .Field(L"icon", IconKindOf(icon))
      .Field(L"buttons", Joined(buttons))
      .Field(L"centres", Joined(centres))
      .Field(L"default", defaultCaption)
      .Field(L"focus", focused)
      .Flag(L"active", focus.active == box)
      .Field(L"owner", owner != nullptr ? TextOf(owner) : L"")
      .Print();
}

int Usage() {
  Line(
      L"usage: window_reader [--wait SECONDS] controls|box CAPTION | window_reader boxes | window_reader "
      L"windows")
      .Print();
  return 2;
}

// One command, from the arguments after the program's name; gives the exit code.
int Run(std::vector<std::wstring> arguments) {
  double waitSeconds = 0;
  if (arguments.size() >= 2 && arguments[0] == L"--wait") {
    wchar_t* end = nullptr;
    waitSeconds = std::wcstod(arguments[1].c_str(), &end);
    if (end == arguments[1].c_str() || *end != L'\0' || waitSeconds < 0) return Usage();
    arguments.erase(arguments.begin(), arguments.begin() + 2);
  }
  if (arguments.size() == 1 && arguments[0] == L"windows") {
    for (HWND window : VisibleTopLevelWindows()) {
      DWORD processId = 0;
      GetWindowThreadProcessId(window, &processId);
      Line(L"toplevel")
          .Field(L"caption", TextOf(window))
          .Field(L"class", ClassOf(window))
          .Field(L"pid", processId)
          .Print();
    }
    return 0;
  }
  if (arguments.size() == 1 && arguments[0] == L"boxes") {
    for (HWND window : VisibleTopLevelWindows()) {
      if (IsMessageBox(window)) PrintBox(window);
    }
    return 0;
  }
  if (arguments.size() != 2 || (arguments[0] != L"controls" && arguments[0] != L"box")) return Usage();
  const bool box = arguments[0] == L"box";
  const std::optional<HWND> window = WaitForTopLevel(arguments[1], box, waitSeconds);
  if (!window) return 1;
  if (box)
    PrintBox(*window);
  else
    PrintWindowAndControls(*window);
  return 0;
}

// A line of standard input without its line feed, UTF-8 decoded; nothing at the end of the input.
std::optional<std::wstring> ReadInputLine() {
  std::string bytes;
  char byte = 0;
  DWORD read = 0;
  while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &byte, 1, &read, nullptr) && read == 1) {
    if (byte == '\n') break;
    bytes += byte;
  }
  if (read == 0 && bytes.empty()) return std::nullopt;
  const int size = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring text(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), size);
  return text;
}

std::vector<std::wstring> SplitAtTabs(const std::wstring& line) {
  std::vector<std::wstring> parts;
  size_t start = 0;
  for (size_t tab = line.find(L'\t'); tab != std::wstring::npos; tab = line.find(L'\t', start)) {
    parts.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
  parts.push_back(line.substr(start));
  return parts;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  // Physical pixels, whatever the screen's dpi. Looked up: the headers for XP do not declare it.
  using SetAwarenessFunction = BOOL(WINAPI*)(HANDLE);
  if (const auto setAwareness = reinterpret_cast<SetAwarenessFunction>(reinterpret_cast<void (*)()>(
          GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")))) {
    setAwareness(reinterpret_cast<HANDLE>(-4));  // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
  }
  std::vector<std::wstring> arguments(argv + 1, argv + argc);
  if (arguments != std::vector<std::wstring>{L"serve"}) return Run(arguments);
  // Starting a program under Wine costs most of a second: a script keeps one window reader running and
  // gives it one command a line, its arguments separated by tabs. Each answer ends with a line
  // "end", then the command's exit code.
  while (const std::optional<std::wstring> line = ReadInputLine()) {
    const int status = Run(SplitAtTabs(*line));
    Line(L"end").Field(L"status", status).Print();
  }
  return 0;
}
