#pragma once

#include <string>

namespace platform {

// Starting this program again with an administrator's rights, for a settings file that only an
// administrator may change. An interface so that tests can answer every question.
class Elevation {
 public:
  virtual ~Elevation() = default;

  // Whether this process already has an administrator's rights: root on Linux; on Windows an
  // elevated token, or before Vista an administrator's account.
  virtual bool RunsAsAdministrator() = 0;

  // Whether opening the file for reading and writing is refused only because this user may not write
  // it: the file exists, is not read-only (some write permission on Linux, no read-only attribute on
  // Windows), and could be opened for reading. A missing, read-only, locked or unreachable file is not.
  virtual bool WritingDeniedToThisUser(const std::string& path) = 0;

  // Starts the running program's own executable again, without arguments, in the same current
  // folder, with an administrator's rights, once the system has asked the user for them. False when
  // it did not start: the user cancelled or was refused, or the system has no way to ask.
  virtual bool RestartAsAdministrator() = 0;
};

}  // namespace platform
