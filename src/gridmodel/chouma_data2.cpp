/*
 * Shapes the parabola steps of chouma_data3 into a distance curve by adding a sine, and makes
 * scaled copies of such a curve. Both results are rounded entry by entry and keep the length of
 * what they were built from.
 */
#include "gridmodel/chouma_data2.h"

#include <cmath>
#include <numbers>

#include "base/rounding.h"
#include "gridmodel/chouma_data3.h"

namespace gridmodel {

namespace {

constexpr double pi = std::numbers::pi;

// n evenly spaced values from start to stop, both included; the last is stop exactly.
std::vector<double> evenly_spaced(double start, double stop, std::size_t n) {
  if (n == 0) return {};
  if (n == 1) return {start};
  std::vector<double> x;
  x.reserve(n);
  // n is at least 2 here, so the divisor is not zero.
  const double step = (stop - start) / static_cast<double>(n - 1);
  // Stops one short, as the end value is added unrounded: 0 to 1 with n = 5 gives 0, 0.25, 0.5,
  // 0.75 here and then 1.
  for (std::size_t i = 0; i + 1 < n; ++i) x.push_back(static_cast<double>(i) * step + start);
  x.push_back(stop);
  return x;
}

}  // namespace

std::vector<double> chouma_data2::sin_y2(double p, const std::vector<double>& podu, double suofang,
                                         double pingyi, double pi1, double pi2) const {
  const std::vector<double> steps = chouma_data3().throw3(p, podu);
  if (steps.empty()) return {};
  // One angle per step, not per sample point; there is one step fewer than points.
  const std::vector<double> angles = evenly_spaced(pi * pi1, pi * pi2, steps.size());
  const double phase = pingyi == 0 ? 0.0 : pi / pingyi;
  std::vector<double> curve;
  curve.reserve(steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    curve.push_back(base::round_scaled(steps[i] + suofang * std::sin(angles[i] + phase), 2));
  }
  return curve;
}

std::vector<double> chouma_data2::fangdajuli2(const std::vector<double>& siny,
                                              double julifangda) const {
  std::vector<double> juli;
  juli.reserve(siny.size());
  for (const double entry : siny) juli.push_back(base::round_scaled(entry * julifangda, 2));
  return juli;
}

}  // namespace gridmodel
