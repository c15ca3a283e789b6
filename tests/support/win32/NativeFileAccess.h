#pragma once

#include "platform/win32/Win32FileAccess.h"

namespace test_support {

// The real file access of the system the tests run on.
using NativeFileAccess = platform::Win32FileAccess;

}  // namespace test_support
