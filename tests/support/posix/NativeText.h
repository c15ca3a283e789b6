#pragma once

#include "platform/posix/BytesConsoleText.h"
#include "platform/posix/PosixTextReader.h"

namespace test_support {

// The command line's text form and reading of the system the tests run on.
using NativeConsoleText = platform::BytesConsoleText;
using NativeTextReader = platform::PosixTextReader;

}  // namespace test_support
