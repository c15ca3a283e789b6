// Writes the bash completion of zok-settings from its template, with the setting names and the words
// each setting accepts taken from the settings' descriptions, so the two cannot drift apart.

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "fieldrules/SettingDescriptions.h"
#include "platform/AsciiCase.h"

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = platform::AsciiLower(c);
  return lower;
}

std::string Names() {
  std::string names;
  for (const fieldrules::SettingDescription& setting : fieldrules::SettingDescriptions()) {
    names += (names.empty() ? "" : " ") + std::string(setting.name);
  }
  return names;
}

// One case of the shell's "case" per setting whose value is a word or a path.
std::string ValueCases() {
  std::string cases;
  std::string paths;
  for (const fieldrules::SettingDescription& setting : fieldrules::SettingDescriptions()) {
    const std::string pattern = Lower(setting.name);
    if (setting.kind == fieldrules::SettingKind::Path) {
      paths += (paths.empty() ? "" : " | ") + pattern;
      continue;
    }
    std::string choices;
    for (const std::string_view word : setting.Words())
      choices += (choices.empty() ? "" : " ") + std::string(word);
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
