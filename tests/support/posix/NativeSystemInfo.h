#pragma once

#include "platform/posix/LinuxSystemInfo.h"

namespace test_support {

// The real memory query and locale of the system the tests run on.
using NativeSystemInfo = platform::LinuxSystemInfo;

}  // namespace test_support
