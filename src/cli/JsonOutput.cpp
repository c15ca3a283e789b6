/*
 * Builds the JSON text by plain string joining. Each of the three document functions makes its own
 * members, starting with a comma, and Object puts them after the file and the version and ends the
 * line. Names, values, findings and the path all pass through JsonString, so a quote inside them
 * cannot end the string early.
 */
#include "cli/JsonOutput.h"

#include "rules/HexDigits.h"

namespace cli {
namespace {

std::string Members(const std::string& path, std::int32_t version) {
  return "\"file\":" + JsonString(path) + ",\"version\":" + std::to_string(version);
}

std::string ValuesObject(const std::vector<SettingValue>& values) {
  std::string object = "{";
  for (const SettingValue& value : values) {
    // More than the opening brace means that a member is there already, so a comma is due; the
    // lists below test against "[" in the same way.
    if (object.size() > 1) object += ",";
    object += JsonString(value.name) + ":" + JsonString(value.value);
  }
  return object + "}";
}

std::string Boolean(bool value) {
  return value ? "true" : "false";
}

// One object on a line of its own: the file and the version, then the command's own members.
// Appended piece by piece: GCC 12 warns falsely of overlapping copies for a literal plus a
// temporary string.
std::string Object(const std::string& path, std::int32_t version, const std::string& members) {
  std::string object = "{";
  object += Members(path, version);
  object += members;
  object += "}\n";
  return object;
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // Unsigned, because where char is signed a byte from 0x80 up would be negative and pass for a
    // control character below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (c == '\n') {
      quoted += "\\n";
    } else if (c == '\r') {
      quoted += "\\r";
    } else if (c == '\t') {
      quoted += "\\t";
    } else if (byte < 0x20) {
      quoted += "\\u00";
      quoted += rules::HexDigitChar(byte >> 4u);
      quoted += rules::HexDigitChar(byte);
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

std::string SettingsJson(const std::string& path, std::int32_t version,
                         const std::vector<SettingValue>& values) {
  return Object(path, version, ",\"settings\":" + ValuesObject(values));
}

std::string FindingsJson(const std::string& path, std::int32_t version,
                         const std::vector<std::string>& findings) {
  std::string list = "[";
  for (const std::string& finding : findings) {
    if (list.size() > 1) list += ",";
    list += JsonString(finding);
  }
  return Object(path, version, ",\"findings\":" + list + "]");
}

std::string ChangeJson(const std::string& path, std::int32_t version, const ChangeReport& report) {
  std::string changes = "[";
  for (const SettingChange& change : report.changes) {
    if (changes.size() > 1) changes += ",";
    changes += "{\"name\":" + JsonString(change.name) + ",\"old\":" + JsonString(change.before) +
               ",\"new\":" + JsonString(change.after) + "}";
  }
  return Object(path, version,
                ",\"dry_run\":" + Boolean(report.dryRun) + ",\"changed\":" + Boolean(report.changed) +
                    ",\"changes\":" + changes + "]");
}

}  // namespace cli
