#pragma once

#include <optional>

namespace account {

// A total of shares as read from a trading client; nothing when it could not be read. A
// failed reading must never pass for "nothing held": fill detection would take a sell of the
// whole holding for filled while the order is still open.
using Shares = std::optional<long long>;

// The total and the sellable shares of one holdings row, read at the same time; each nothing
// when its cell could not be read.
struct TotalAndSellable {
  Shares total;
  Shares sellable;
};

}  // namespace account
