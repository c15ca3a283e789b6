#pragma once

#include <string_view>

#include "SystemCallFaults.h"

// The one fault armed, shared by the system's own way of failing its calls.
namespace syscall_faults::plan {

// Whether this call of `call` is the one to fail; it strikes once.
bool Strikes(Call call);
// How the armed fault fails.
Kind ArmedKind();
// Arms from "CALL KIND [NTH]" (calls and kinds by their lower-case names: "pread part 1"); anything
// else arms nothing.
void ArmFrom(std::string_view armed);

}  // namespace syscall_faults::plan
