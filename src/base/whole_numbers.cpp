#include "base/whole_numbers.h"

#include <limits>

#include "base/number_parse.h"

namespace base {

std::optional<long long> checked_product(long long a, long long b) {
  constexpr long long kMax = std::numeric_limits<long long>::max();
  constexpr long long kMin = std::numeric_limits<long long>::min();
  if (a == 0 || b == 0) return 0;
  // Each bound divided by one factor tells how large the other may be; dividing by a negative
  // factor turns the comparison round.
  const bool overflows =
      a > 0 ? (b > 0 ? a > kMax / b : b < kMin / a) : (b > 0 ? a < kMin / b : a < kMax / b);
  if (overflows) return std::nullopt;
  return a * b;
}

bool is_pixel_number(long long value) { return value >= -kMaxPixels && value <= kMaxPixels; }

std::optional<int> read_pixel_number(std::string_view text) {
  const auto value = read_int(text);
  if (!value || !is_pixel_number(*value)) return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace base
