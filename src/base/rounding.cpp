#include "base/rounding.h"

#include <charconv>
#include <cmath>
#include <iterator>

namespace base {

namespace {

// The powers of ten that a double holds exactly.
constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

double power_of_ten(int n) {
  return n >= 0 && n < static_cast<int>(std::size(kPow10)) ? kPow10[n] : std::pow(10.0, n);
}

// Exact rounding through the decimal text of the exact value: correct in every case.
double round_exact_by_text(double x, int n) {
  char buf[400];
  const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, n);
  if (res.ec != std::errc()) return x;
  double out = 0.0;
  std::from_chars(buf, res.ptr, out);
  return out;
}

}  // namespace

double round_exact(double x, int n) {
  if (!std::isfinite(x) || x == 0.0) return x;
  double out;
  const double scale = n >= 0 && n < static_cast<int>(std::size(kPow10)) ? kPow10[n] : 0.0;
  const double y = x * scale;
  const double below = std::floor(y);
  const double frac = y - below;
  // x * scale misses the exact product by at most half a unit in the last place of y; unless y
  // lies within a whole unit of a half, the exact product rounds to the same integer as y, and
  // k / 10^n (one correctly rounded division) is the double nearest to that decimal.
  const double unit = std::nextafter(std::fabs(y), INFINITY) - std::fabs(y);
  if (scale != 0.0 && std::fabs(y) < 0x1p52 && std::fabs(frac - 0.5) > unit) {
    out = (frac < 0.5 ? below : below + 1) / scale;
  } else {
    out = round_exact_by_text(x, n);
  }
  // Keep the sign of a value that rounds to zero, as the exact value had it.
  return out == 0.0 ? std::copysign(0.0, x) : out;
}

double round_scaled(double x, int n) {
  const double scale = power_of_ten(n);
  // The rounded integer has no sign of its own: a tiny negative value rounds to +0.0.
  return std::nearbyint(x * scale) / scale + 0.0;
}

long long to_cents(double money) { return std::llround(money * 100.0); }

}  // namespace base
