/*
 * Keeps a watch per code in a ByCode. Failed orders are added under rising serials, a sweep works
 * from a copy, and settle merges its outcome back by serial.
 */
#include "form/late_listings.h"

#include <algorithm>

namespace form {

void LateListings::watch(const std::string& code, double until, std::optional<PendingOrder> order) {
  listings_.put(code, [&](LateListing& listing, bool fresh) {
    // The code keeps the later end time, while each order keeps its own.
    listing.until = fresh ? until : std::max(listing.until, until);
    // The serial is taken inside put's callback, under the ByCode lock, so a plain integer is
    // enough.
    if (order) listing.orders.push_back({next_serial_++, std::move(*order), until});
  });
}

std::optional<LateListing> LateListings::of(const std::string& code) const {
  return listings_.of(code);
}

void LateListings::amend_orders(const std::string& code,
                                const std::function<void(PendingOrder&)>& change) {
  listings_.amend(code, [&](LateListing& listing) {
    for (auto& watched : listing.orders) change(watched.order);
  });
}

void LateListings::settle(const std::string& code, const LateListing& seen,
                          const std::vector<WatchedOrder>& still_owed, double now) {
  const auto was_seen = [&](const WatchedOrder& watched) {
    return std::any_of(seen.orders.begin(), seen.orders.end(),
                       [&](const WatchedOrder& s) { return s.serial == watched.serial; });
  };
  listings_.amend(code, [&](LateListing& listing) {
    std::erase_if(listing.orders, was_seen);
    // If the sweep saw 1 and 2, still owes 2, and 3 came meanwhile, 2 rejoins 3 and the sort
    // restores the order 2, 3.
    listing.orders.insert(listing.orders.end(), still_owed.begin(), still_owed.end());
    std::sort(listing.orders.begin(), listing.orders.end(),
              [](const WatchedOrder& a, const WatchedOrder& b) { return a.serial < b.serial; });
  });
  const auto after = listings_.of(code);
  // Taking out by id leaves a watch renewed since the read above in place.
  if (after && after->orders.empty() && now >= after->until) listings_.take_out(code, after->id);
}

void LateListings::clear() { listings_.clear(); }

}  // namespace form
