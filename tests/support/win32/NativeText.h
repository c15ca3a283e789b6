#pragma once

#include "platform/win32/Win32ConsoleText.h"
#include "platform/win32/Win32TextReader.h"

namespace test_support {

// The command line's text form and reading of the system the tests run on.
using NativeConsoleText = platform::Win32ConsoleText;
using NativeTextReader = platform::Win32TextReader;

}  // namespace test_support
