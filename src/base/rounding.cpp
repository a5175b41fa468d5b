#include "base/rounding.h"

#include <charconv>
#include <cmath>

namespace base {

double round_exact(double x, int n) {
  if (!std::isfinite(x) || x == 0.0) return x;
  // The fixed form with n decimals is the exact value rounded half to even; reading it back
  // gives the nearest double.
  char buf[400];
  const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, n);
  if (res.ec != std::errc()) return x;
  double out = 0.0;
  std::from_chars(buf, res.ptr, out);
  // Keep the sign of a value that rounds to zero, as the exact value had it.
  return out == 0.0 ? std::copysign(0.0, x) : out;
}

double round_scaled(double x, int n) {
  const double scale = std::pow(10.0, n);
  return std::nearbyint(x * scale) / scale;
}

}  // namespace base
