// The tests' local quote server as a program of its own, for the check of the Windows program
// under Wine: it answers in the public quote service's format for a market in which 600000
// moves one step with every quote asked (10.00, 10.01, 10.02, then 10.03 for good), prints its
// base address on the first line of standard output and serves until its standard input ends.
#include <iostream>
#include <string>

#include "platform/sim/sim_market.h"
#include "platform/sim/sim_quote_server.h"
#include "platform/system_clock.h"

int main() {
  platform::SystemClock clock;
  platform::sim::SimMarket market(clock);
  market.set_path("600000", {10.00, 10.01, 10.02, 10.03});
  platform::sim::SimQuoteServer server(market);
  std::cout << server.base_url() << std::endl;
  for (std::string line; std::getline(std::cin, line);) {
  }
  return 0;
}
