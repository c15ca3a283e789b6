#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "toolkit/Control.h"

namespace win32 {

// The fonts of a window, by their names and point sizes at one resolution. The fonts live as long as
// the set, or until the resolution changes.
class DialogFonts {
 public:
  DialogFonts() = default;
  DialogFonts(const DialogFonts&) = delete;
  DialogFonts& operator=(const DialogFonts&) = delete;
  ~DialogFonts();

  // Drops every font made for the old resolution; the windows using them must be given new ones.
  void SetDpi(int dpi);
  HFONT Font(const toolkit::FontSpec& font);

 private:
  void Clear();

  int dpi_ = 96;
  std::map<std::tuple<std::string, int, bool, bool>, HFONT> fonts_;
};

}  // namespace win32
