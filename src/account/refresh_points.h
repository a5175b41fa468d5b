#pragma once

#include <vector>

namespace account {

// Where the first client is clicked before a figure is read, in the clicked window's client
// coordinates.
inline const std::vector<int> kRefreshPoint = {13, 12};        // the holdings refresh button
inline const std::vector<int> kTradeRefreshPoint = {169, 15};  // the trade panel
inline const std::vector<int> kBestBidPoint = {56, 110};       // the order book's best bid

}  // namespace account
