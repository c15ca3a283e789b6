#pragma once

#include "platform/posix/PosixFileAccess.h"

namespace test_support {

// The real file access of the system the tests run on.
using NativeFileAccess = platform::PosixFileAccess;

}  // namespace test_support
