#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "form/by_code.h"
#include "form/pending_order.h"

namespace form {

// A code whose failed order the client had not listed when its doubt was cleared. A broker may
// list an order it took long after the check gave up on it; until the time given, the code is
// swept again before each automatic order of it, and once when the time has passed.
struct LateListing {
  std::uint64_t id = 0;
  double until = 0.0;
  // The failed order, its total before being the total its last sweep read, moved by every
  // whole fill of the code booked since: what its own late fill is told against. Nothing when
  // no fill is to be booked.
  std::optional<PendingOrder> order;
};

class LateListings {
 public:
  // Watches the code until `until` under a new id, which it returns; replaces what it held.
  std::uint64_t watch(const std::string& code, double until, std::optional<PendingOrder> order);
  std::optional<LateListing> of(const std::string& code) const;
  // Amends the watched failed order of the code, if there is one (a fill of the code was
  // booked: what it moved is not the late order's).
  void amend_order(const std::string& code, const std::function<void(PendingOrder&)>& change);
  // Ends the watch of the code if it is still the one with that id.
  bool end_if(const std::string& code, std::uint64_t id);
  void clear();

 private:
  ByCode<LateListing> listings_;
};

}  // namespace form
