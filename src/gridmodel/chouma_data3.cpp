/*
 * Samples a parabola and returns its rounded steps, outermost first.
 */
#include "gridmodel/chouma_data3.h"

#include <cmath>

#include "base/rounding.h"

namespace gridmodel {

std::vector<double> chouma_data3::throw3(double p, const std::vector<double>& podu) const {
  // Written as a negation so that NaN is turned away too.
  if (!(p >= 0)) return {};
  std::vector<double> y;
  y.reserve(podu.size());
  for (const double k : podu) y.push_back(base::round_exact(std::sqrt((2 * p) * k), 2));
  std::vector<double> steps;
  steps.reserve(y.size());
  // Points 1, 1.41, 1.73 give 0.32, then 0.41; fewer than two points give nothing.
  for (std::size_t k = y.size(); k-- > 1;) steps.push_back(base::round_exact(y[k] - y[k - 1], 2));
  return steps;
}

}  // namespace gridmodel
