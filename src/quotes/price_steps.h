#pragma once

#include <optional>
#include <string>

namespace quotes {

// The farthest apart a best ask and a best bid read off the screen may lie to be taken for a
// real pair, in price units, in every market and band.
constexpr double kMostSpread = 0.7;

// A price step and the decimals of the prices one step away.
struct PriceStep {
  double step = 0.01;
  int decimals = 2;
};

// The decimals of a web quote's derived prices (the day's average, the offset prices): 3 for a
// code whose first character is "1" or "5" (funds and bonds), 2 for every other code.
int web_price_decimals(const std::string& code);

// The price step of a price read from the screen for "A股" and "美股": 0.001 at 3 decimals for a
// code beginning with "5", or of two characters or more beginning with "1"; 0.01 at 2 decimals
// otherwise (an empty code included).
PriceStep screen_price_step(const std::string& code);

// The Hong Kong price band that holds a price, from 0.01 (inclusive) up to 9995 (exclusive);
// nothing outside. Ten bands, tested from the lowest up:
//   0.01 0.25 0.5 10 20 100 200 500 1000 2000 9995  (band edges)
//   0.001 0.005 0.01 0.02 0.05 0.1 0.2 0.5 1 5      (steps)
// with 3 decimals in the two lowest bands and 2 above.
std::optional<PriceStep> hk_price_step(double price);

}  // namespace quotes
