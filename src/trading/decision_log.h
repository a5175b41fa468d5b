#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace trading {

// What an automatic order was decided on: when the trading pass handed it to the sizing, the
// time of the quote its grid pass was computed from, and whether the price loop ran then.
struct Decision {
  std::string code;
  std::string fangxiang;
  double decided_at = 0.0;
  double quote_time = 0.0;
  bool price_loop_running = false;
};

// The last decisions of the trading loop, kept for whoever watches the program run (the soak
// checks that no order was decided on a stale quote). Holds at most `kKept`, the oldest dropped
// first, so a program that nobody watches keeps a few entries only. Safe on any thread.
class DecisionLog {
 public:
  static constexpr std::size_t kKept = 64;
  static void record(Decision decision);
  // The decisions recorded since the last call, oldest first.
  static std::vector<Decision> take();
};

}  // namespace trading
