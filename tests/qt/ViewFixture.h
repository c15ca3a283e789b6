#pragma once

#include "DialogWindowFixture.h"

namespace views_test {

// The shared view cases run on the Qt window.
using ViewFixture = qt_test::DialogWindowFixture;

}  // namespace views_test
