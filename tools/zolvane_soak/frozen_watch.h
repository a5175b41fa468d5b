#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "platform/sim/sim_account.h"

namespace soak {

// What the HK/US client's frozen funds showed, and which open buys of the account made them,
// look by look: whether the figure an HK/US buy check read before its keys was the client's,
// and whether another order's fill, cancel or acceptance moved the figure since. A buy the
// broker took while another order moved it is one no reading of that figure can prove: the
// move is the other order's as much as its own.
class FrozenWatch {
 public:
  // The figure the account panel shows now, and the account's open orders.
  void look(double now, double frozen_shown, const std::vector<platform::sim::OpenOrder>& open);
  // True when the client showed `before` (the check's figure before the keys) within a few
  // seconds before `sent_at`, and the open buys other than `checked` (the order the check was
  // about; 0 when the broker has not taken it) have changed since: a fill, a cancel or a new
  // order beside it moved the figure.
  bool moved_by_another(double before, double sent_at, std::uint64_t checked) const;

 private:
  struct Sample {
    double at = 0.0;
    long long cents = 0;
    std::map<std::uint64_t, long long> buys;  // open buys: what is still open of each
  };
  std::deque<Sample> samples_;
};

}  // namespace soak
