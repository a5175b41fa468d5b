/*
 * Records key strings in the shared trace while available, else returns false.
 */
#include "platform/sim/sim_shell.h"

namespace platform::sim {

bool SimShell::send_keys(const std::string& keys) {
  if (!available_) return false;
  trace_.record(Call::send_keys(keys));
  return true;
}

}  // namespace platform::sim
