#pragma once

#include "platform/ConsoleText.h"

namespace platform {

// On Linux the record's bytes are the file system's bytes, and so are the console's: nothing to
// convert. Only a UTF-8 byte-order mark, which some editors put first, is no part of the text.
class BytesConsoleText : public ConsoleText {
 public:
  RecordText ToRecord(std::string_view imported) override {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (imported.starts_with(kByteOrderMark)) imported.remove_prefix(kByteOrderMark.size());
    return {std::string(imported)};
  }
  std::string ToConsole(std::string_view record) override { return std::string(record); }
};

}  // namespace platform
