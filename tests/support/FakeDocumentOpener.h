#pragma once

#include <string>
#include <vector>

#include "platform/DocumentOpener.h"

namespace test_support {

// Opens nothing; remembers every document it was asked to open.
class FakeDocumentOpener : public platform::DocumentOpener {
 public:
  std::vector<std::string> opened;
  void OpenDocument(const std::string& path) override { opened.push_back(path); }
};

}  // namespace test_support
