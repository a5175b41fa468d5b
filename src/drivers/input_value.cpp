/*
 * Turns the three forms of an input value into text to paste, a price or a share count, and tests
 * an order's values through the same conversions. Nothing is kept between calls, and a value that
 * cannot be converted comes back as an empty optional.
 */
#include "drivers/input_value.h"

#include <cmath>

#include "base/number_parse.h"
#include "base/number_text.h"

namespace drivers {

std::string input_text(const InputValue& value) {
  if (const auto* d = std::get_if<double>(&value)) return base::num_text(*d);
  if (const auto* n = std::get_if<long long>(&value)) return base::int_text(*n);
  return std::get<std::string>(value);
}

std::optional<double> input_price(const InputValue& value) {
  if (const auto* d = std::get_if<double>(&value)) {
    if (!std::isfinite(*d)) return std::nullopt;
    return *d;
  }
  if (const auto* n = std::get_if<long long>(&value)) return static_cast<double>(*n);
  return base::read_float(std::get<std::string>(value));
}

std::optional<long long> input_quantity(const InputValue& value) {
  if (const auto* d = std::get_if<double>(&value)) {
    // 9e18 lies just below the long long limit of about 9.22e18, so the cast cannot overflow; 99.9
    // becomes 99.
    if (!std::isfinite(*d) || std::fabs(*d) >= 9e18) return std::nullopt;
    return static_cast<long long>(std::trunc(*d));
  }
  if (const auto* n = std::get_if<long long>(&value)) return *n;
  return base::read_int(std::get<std::string>(value));
}

bool order_values_valid(const std::string& code, const InputValue& price, const InputValue& num) {
  if (code.empty()) return false;
  const auto p = input_price(price);
  if (!p || *p <= 0) return false;
  const auto n = input_quantity(num);
  // Tested after the cut toward zero, so a quantity of 0.9 becomes 0 and is refused.
  return n && *n > 0;
}

}  // namespace drivers
