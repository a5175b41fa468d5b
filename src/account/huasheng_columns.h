#pragma once

#include <optional>
#include <string>

#include "capture/jietu_data2.h"

namespace account {

// Where the HK/US client's holdings panel shows a row's total and sellable shares: offsets
// from the row's code cell, by market.
struct HuashengColumns {
  capture::Rectangle total;
  capture::Rectangle sellable;
};

// The columns of "港股" and "美股"; nothing for a market that client does not serve.
std::optional<HuashengColumns> huasheng_columns(const std::string& quanshang);

}  // namespace account
