#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "form/by_code.h"
#include "form/pending_order.h"

namespace form {

// The record of an order whose submission failed, or whose fill was booked while another order
// of its code may stand: what a move of the code's total is told against until the client can
// no longer list it late.
struct WatchedOrder {
  std::uint64_t serial = 0;  // told apart from the others of its code, whatever they hold
  PendingOrder order;
  double listing_until = 0.0;
};

// A code one of whose failed orders the client may still list long after the check gave up on
// it. Until the time given, the code is swept again before each automatic order of it, and once
// when the time has passed. It keeps every failed order still owed a reading of the total: a
// failure of the code while an earlier one is watched adds to them, so the earlier order's late
// fill is never told against the later one.
struct LateListing {
  std::uint64_t id = 0;
  double until = 0.0;
  // The oldest first, each told against the total its last sweep read, moved by every fill of
  // the code booked since.
  std::vector<WatchedOrder> orders;
};

class LateListings {
 public:
  // Watches the code until `until` at least, with `order` among its watched orders until then
  // (nothing: no fill is to be booked); the code's watch takes a new id.
  void watch(const std::string& code, double until,
             std::optional<PendingOrder> order = std::nullopt);
  std::optional<LateListing> of(const std::string& code) const;
  // Amends every watched order of the code (a fill of the code was booked: what it moved is
  // none of theirs).
  void amend_orders(const std::string& code, const std::function<void(PendingOrder&)>& change);
  // After a sweep of the code that saw the watched orders of `seen`: those orders are now
  // `still_owed`, and the watch ends once nothing is owed and its time is up (`now`). An order
  // watched while the sweep ran stays.
  void settle(const std::string& code, const LateListing& seen,
              const std::vector<WatchedOrder>& still_owed, double now);
  void clear();

 private:
  ByCode<LateListing> listings_;
  std::uint64_t next_serial_ = 1;
};

}  // namespace form
