#pragma once

#include <random>
#include <string>
#include <vector>

#include "platform/sim/sim_account.h"

namespace soak {

// What the broker does with one order, drawn from the seed before the order is sent.
struct OrderFaults {
  enum class Accept { now, within_check, never, after_cancels };
  enum class Filling { whole, staged, none, partial_then_cancel };
  Accept accept = Accept::now;
  Filling filling = Filling::whole;
  platform::sim::BrokerPlan plan;
  std::string name;
};

// A fault of the world around the order, drawn at times of the simulated clock.
struct WorldFault {
  enum class Kind { quote_error, quote_stall, ocr_failure, outside_trade, client_hung };
  Kind kind = Kind::quote_error;
  double lasts = 0.0;  // simulated seconds
  platform::sim::Side side = platform::sim::Side::buy;
  bool empty_answer = false;  // a quote error answers an empty body, else HTTP 500
  std::string name;
};

// Every draw of a soak run comes from here, so one seed replays the same faults in the same
// order (the threads' timing may still differ from one run to the next).
class FaultDraw {
 public:
  explicit FaultDraw(unsigned seed) : rng_(seed) {}

  OrderFaults order();
  // `web_quotes`: the quotes come from the web quote service, whose faults are drawn too.
  WorldFault world(bool web_quotes);
  // Simulated seconds until the next fault of the world.
  double pause_before_world_fault();
  // The price path: a walk in steps of `tick` drawn back toward `centre` and at most `reach`
  // ticks from it, crossing the grid's levels again and again both ways.
  std::vector<double> price_path(double centre, double tick, long long reach, std::size_t steps);

 private:
  double uniform(double low, double high);
  int pick(const std::vector<int>& weights);
  std::mt19937 rng_;
};

}  // namespace soak
