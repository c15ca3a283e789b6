#include "platform/ApplicationTitle.h"

#include "platform/AsciiCase.h"

namespace platform {

void LowerAsciiAfterFirst(std::string& name) {
  for (std::size_t i = 1; i < name.size(); ++i) {
    name[i] = AsciiLower(name[i]);
  }
}

std::string ApplicationTitle(std::string_view executablePath, LowerAfterFirst lower) {
  std::string_view name = executablePath.substr(executablePath.find_last_of('/') + 1);
  name = name.substr(0, name.find('.'));
  std::string title(name);
  lower(title);
  return title;
}

}  // namespace platform
