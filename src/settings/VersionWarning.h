#pragma once

namespace settings {

// What the dialog and the command line say of a record made for another version than 25.
inline constexpr char kVersionWarningText[] =
    "This version of the ZOK Setup program might not be compatible with your ZOK version.";

}  // namespace settings
