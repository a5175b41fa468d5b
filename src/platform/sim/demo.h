#pragma once

#include "platform/sim/sim_platform.h"

namespace platform::sim {

// The desktop a user meets when the program starts on the simulated desktop: both clients
// running, as on a trader's desktop, each with an account whose cash and holdings let the
// default grid trade both ways up to its position limits, a broker that fills orders as the
// market reaches them, and prices that swing as a lively stock's do in a day, so the default
// grid trades within minutes of 自动交易.
void set_up_demo(SimPlatform& sim);

}  // namespace platform::sim
