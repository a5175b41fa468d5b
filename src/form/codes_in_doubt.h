#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "form/by_code.h"
#include "form/pending_order.h"

namespace form {

// A code whose orders may stand in a client where nothing watches them: after a submission
// that was not proved (the broker may list the order seconds late), and at each start of
// automatic trading (an earlier run may have left one). No automatic order is entered for a
// code in doubt; only a sweep that read the code's rows whole, cancelled any it found and read
// its total again clears the doubt.
struct Doubt {
  std::uint64_t id = 0;
  // The clock time from which a sweep may clear it.
  double sweep_from = 0.0;
  // The order whose submission failed, when its fill is to be told by the total; nothing when
  // no fill is to be booked (a start, or an order the pending slot tracks itself).
  std::optional<PendingOrder> order;
  // Until when the client may still list the failed order late (0: no such order): a sweep that
  // clears the doubt before then leaves the code watched for it (LateListings).
  double listing_until = 0.0;
};

class CodesInDoubt {
 public:
  // Puts the code in doubt under a new id, which it returns. A code already in doubt keeps the
  // later of the two sweep times and of the two listing times, and its failed order unless a new
  // one is given: a start of automatic trading does not hurry the sweep of an order that failed
  // just before, nor ends the watch for its late listing.
  std::uint64_t raise(const std::string& code, double sweep_from,
                      std::optional<PendingOrder> order = std::nullopt, double listing_until = 0.0);
  std::optional<Doubt> of(const std::string& code) const;
  // Clears the code's doubt if it is still the one with that id: a doubt raised while a sweep
  // ran stays.
  bool clear_if(const std::string& code, std::uint64_t id);
  void clear();

 private:
  ByCode<Doubt> doubts_;
};

}  // namespace form
