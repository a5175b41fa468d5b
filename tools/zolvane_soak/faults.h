#pragma once

#include <random>
#include <string>
#include <vector>

#include "platform/sim/sim_account.h"

namespace soak {

// When the client's order list cannot be read right during one order's life: where a cancel
// sweep reads it. A window of another program covers it (a capture of the list fails), or its
// rows' code cells read blank or as another code (a highlighted or scrolled row, a point table's
// order row slightly off): a list read whole that shows no row of the order.
struct ListCover {
  enum class Reads { nothing, blank, other_code };
  enum class At {
    none,
    check_cancels,   // from the line that says the submission failed
    later_sweep,     // some seconds after that line
    timeout_cancel,  // from a second before one of the timeout fields' periods has passed
  };
  At at = At::none;
  double after = 0.0;     // seconds after the failure line (later sweep)
  int timeout_field = 0;  // 0, 1, 2: timeout1, timeout2, timeout3 (timeout cancel)
  double lasts = 0.0;
  Reads reads = Reads::nothing;
};

// What the broker does with one order, drawn from the seed before the order is sent.
struct OrderFaults {
  enum class Accept { now, within_check, never, after_check, after_cancels, up_to_two_minutes };
  enum class Filling { whole, staged, none, partial_then_cancel };
  Accept accept = Accept::now;
  Filling filling = Filling::whole;
  platform::sim::BrokerPlan plan;
  ListCover list_cover;
  std::string name;
};

// A fault of the world around the order, drawn at times of the simulated clock.
struct WorldFault {
  enum class Kind {
    quote_error,
    quote_stall,
    ocr_failure,
    outside_trade,
    client_hung,
    order_list_unreadable
  };
  Kind kind = Kind::quote_error;
  double lasts = 0.0;  // simulated seconds
  platform::sim::Side side = platform::sim::Side::buy;
  bool empty_answer = false;  // a quote error answers an empty body, else HTTP 500
  ListCover::Reads reads = ListCover::Reads::nothing;  // how the order list reads wrong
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
  ListCover list_cover();
  double uniform(double low, double high);
  int pick(const std::vector<int>& weights);
  std::mt19937 rng_;
};

}  // namespace soak
