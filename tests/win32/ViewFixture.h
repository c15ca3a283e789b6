#pragma once

#include "DialogWindowFixture.h"

namespace views_test {

// The shared view cases run on the Win32 window.
using ViewFixture = win32_test::DialogWindowFixture;

}  // namespace views_test
