// Writes the bash completion of zok-settings from its template, with the setting names and the words
// each setting's rule accepts taken from the program's own table, so the two cannot drift apart.

#include <array>
#include <cctype>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "cli/NamedSettings.h"
#include "settings/SettingsRecord.h"

namespace {

// The words a value may be, as opposed to numbers, colours and paths.
constexpr std::array<std::string_view, 4> kWords{"on", "off", "default", "wav"};

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string Names() {
  std::string names;
  for (const cli::NamedSetting& setting : cli::NamedSettings()) {
    names += (names.empty() ? "" : " ") + std::string(setting.name);
  }
  return names;
}

// One case of the shell's "case" per setting whose value is a word or a path.
std::string ValueCases() {
  std::string cases;
  std::string paths;
  for (const cli::NamedSetting& setting : cli::NamedSettings()) {
    const std::string pattern = Lower(setting.name);
    if (setting.kind == cli::SettingKind::Path) {
      paths += (paths.empty() ? "" : " | ") + pattern;
      continue;
    }
    std::string choices;
    for (const std::string_view word : kWords) {
      settings::SettingsRecord scratch;
      if (!cli::StoreValue(scratch, setting, word, {}))
        choices += (choices.empty() ? "" : " ") + std::string(word);
    }
    if (!choices.empty()) cases += "        " + pattern + ") choices=\"" + choices + "\" ;;\n";
  }
  if (!paths.empty()) {
    cases += "        " + paths +
             ")\n          mapfile -t COMPREPLY < <(compgen -P \"$prefix\" -f -- \"$value\")\n" +
             "          return\n          ;;\n";
  }
  if (!cases.empty()) cases.pop_back();  // the template's own line break ends the last
  return cases;
}

void Replace(std::string& text, std::string_view key, const std::string& by) {
  const std::size_t at = text.find(key);
  if (at != std::string::npos) text.replace(at, key.size(), by);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: make_bash_completion TEMPLATE OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(in), {});
  if (!in && !in.eof()) {
    std::cerr << "make_bash_completion: cannot read " << argv[1] << '\n';
    return 1;
  }
  Replace(text, "@ZOK_SETTING_NAMES@", Names());
  Replace(text, "@ZOK_SETTING_VALUES@", ValueCases());
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    std::cerr << "make_bash_completion: cannot write " << argv[2] << '\n';
    return 1;
  }
  return 0;
}
