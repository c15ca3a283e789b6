#pragma once

#include "platform/win32/Win32SystemInfo.h"

namespace test_support {

// The real memory query and locale of the system the tests run on.
using NativeSystemInfo = platform::Win32SystemInfo;

}  // namespace test_support
