#include "platform/sim/sim_clock.h"

namespace platform::sim {

void SimClock::sleep(double seconds) {
  trace_.record(Call::sleep(seconds));
  clock_.sleep(seconds);
}

}  // namespace platform::sim
