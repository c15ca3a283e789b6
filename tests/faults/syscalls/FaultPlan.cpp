/*
 * Holds the single armed fault and decides which call it hits. Arm or ArmFrom fills the state,
 * Strikes counts matching calls until the nth, and ArmedKind then tells how that call is to fail.
 * Arming again replaces the earlier fault and restarts the count.
 */
#include "FaultPlan.h"

#include <string>
#include <utility>

namespace syscall_faults {
namespace {

struct Armed {
  bool on = false;
  Call call = Call::Open;
  Kind kind = Kind::Fails;
  int nth = 1;
  int seen = 0;
};

Armed armed;

template <typename Value, std::size_t size>
bool Named(std::string_view text, const std::pair<std::string_view, Value> (&names)[size], Value& value) {
  for (const auto& [name, named] : names) {
    if (text == name) {
      value = named;
      return true;
    }
  }
  return false;
}

constexpr std::pair<std::string_view, Call> kCalls[] = {
    {"open", Call::Open},   {"fstat", Call::Fstat}, {"pread", Call::Pread},    {"pwrite", Call::Pwrite},
    {"close", Call::Close}, {"read", Call::Read},   {"sysinfo", Call::Sysinfo}};
constexpr std::pair<std::string_view, Kind> kKinds[] = {{"fails", Kind::Fails},
                                                        {"zero", Kind::ReturnsZero},
                                                        {"part", Kind::ReturnsPart},
                                                        {"eintr", Kind::Interrupted}};

}  // namespace

void Arm(Call call, Kind kind, int nth) {
  armed = Armed{true, call, kind, nth, 0};
}

void Disarm() {
  armed = Armed{};
}

namespace plan {

bool Strikes(Call call) {
  // The order matters: seen grows only while armed and for the armed call. With nth 2, the first
  // matching call passes and the second strikes.
  if (!armed.on || armed.call != call || ++armed.seen != armed.nth) return false;
  armed.on = false;
  return true;
}

// Still valid after a strike, which clears only the on flag.
Kind ArmedKind() {
  return armed.kind;
}

void ArmFrom(std::string_view armed) {
  const std::size_t first = armed.find(' ');
  if (first == std::string_view::npos) return;
  const std::size_t second = armed.find(' ', first + 1);
  Call call = Call::Open;
  Kind kind = Kind::Fails;
  // For "pread part 1" the blanks are at 5 and 10, so the kind has 4 characters. Without a second
  // blank the length is huge and substr cuts it at the end.
  if (!Named(armed.substr(0, first), kCalls, call) ||
      !Named(armed.substr(first + 1, second - first - 1), kKinds, kind))
    return;
  const int nth = second == std::string_view::npos ? 1 : std::stoi(std::string(armed.substr(second + 1)));
  Arm(call, kind, nth);
}

}  // namespace plan
}  // namespace syscall_faults
