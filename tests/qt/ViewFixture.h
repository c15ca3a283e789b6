#pragma once

#include "DialogWindowFixture.h"

namespace views_test {

// The shared view cases run on the Qt window.
using ViewFixture = qt_test::DialogWindowFixture;

// How many steps the shared random walk takes on this view.
constexpr int kWalkSteps = 6000;

}  // namespace views_test
