#include "form/late_listings.h"

namespace form {

std::uint64_t LateListings::watch(const std::string& code, double until,
                                  std::optional<PendingOrder> order) {
  return listings_.put(code, [&](LateListing& listing, bool) {
    listing.until = until;
    listing.order = std::move(order);
  });
}

std::optional<LateListing> LateListings::of(const std::string& code) const {
  return listings_.of(code);
}

void LateListings::amend_order(const std::string& code,
                               const std::function<void(PendingOrder&)>& change) {
  listings_.amend(code, [&](LateListing& listing) {
    if (listing.order) change(*listing.order);
  });
}

bool LateListings::end_if(const std::string& code, std::uint64_t id) {
  return listings_.take_out(code, id);
}

void LateListings::clear() { listings_.clear(); }

}  // namespace form
