#pragma once

#include "DialogWindowFixture.h"

namespace views_test {

// The shared view cases run on the Win32 window.
using ViewFixture = win32_test::DialogWindowFixture;

// How many steps the shared random walk takes on this view: fewer than on Linux, real input under
// Wine being slow.
constexpr int kWalkSteps = 1000;

}  // namespace views_test
