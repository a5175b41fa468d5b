#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <random>

#include "platform/sim/sim_market.h"

namespace platform::sim {

struct OpenOrder;

// A broker that fills limit orders the way an exchange does, against the simulated market: a
// buy fills once the best ask is at or below its price, a sell once the best bid is at or above
// it. An order that crosses the spread fills as soon as it stands; one inside the spread or
// behind the best price waits for the walk to reach it. Now and then a reached order fills only
// in part, and its rest gets its next chance a few seconds later; which orders, how much and how
// long they wait is drawn from the seed. Orders fill at their own price. Safe to use from any
// thread.
class MarketFills {
 public:
  MarketFills(SimMarket& market, unsigned seed);

  // The shares of the order that fill at `now`: 0 while the market has not reached its price
  // or its rest waits for its next chance.
  long long due(const OpenOrder& order, double now);
  // The order is no longer open; what was kept for it goes.
  void forget(std::uint64_t id);

 private:
  bool reached(const OpenOrder& order);

  SimMarket& market_;
  std::mutex mutex_;
  std::mt19937 rng_;
  // Orders filled in part: when their rest may fill.
  std::map<std::uint64_t, double> next_chance_;
};

}  // namespace platform::sim
