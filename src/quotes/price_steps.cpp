/*
 * Chooses price steps and decimals: from the code's leading character for web and screen prices,
 * from a band table for Hong Kong prices.
 */
#include "quotes/price_steps.h"

#include <array>

#include "base/text.h"

namespace quotes {

namespace {

struct Band {
  double from;
  double below;
  PriceStep step;
};

constexpr std::array<Band, 10> kHkBands{{
    {0.01, 0.25, {0.001, 3}},
    {0.25, 0.5, {0.005, 3}},
    {0.5, 10, {0.01, 2}},
    {10, 20, {0.02, 2}},
    {20, 100, {0.05, 2}},
    {100, 200, {0.1, 2}},
    {200, 500, {0.2, 2}},
    {500, 1000, {0.5, 2}},
    {1000, 2000, {1, 2}},
    {2000, 9995, {5, 2}},
}};

}  // namespace

int web_price_decimals(const std::string& code) {
  return !code.empty() && (code.front() == '1' || code.front() == '5') ? 3 : 2;
}

PriceStep screen_price_step(const std::string& code) {
  // A lone "1" gets 2 decimals here but 3 from web_price_decimals.
  const bool three = base::starts_with(code, "5") ||
                     (base::text_length(code) >= 2 && base::starts_with(code, "1"));
  return three ? PriceStep{0.001, 3} : PriceStep{0.01, 2};
}

std::optional<PriceStep> hk_price_step(double price) {
  for (const Band& band : kHkBands) {
    if (band.from <= price && price < band.below) return band.step;
  }
  // A price of 0.0, the mark of an empty reading, ends here too.
  return std::nullopt;
}

}  // namespace quotes
