#pragma once

#include <vector>

namespace gridmodel {

// The parabola steps under a side's distance curve.
class chouma_data3 {
 public:
  // For the sample points k of `podu` (1 ... n+1): y_k = sqrt((2p) k) to two decimals, and the
  // differences of neighbouring points to two decimals, outermost first, so that entry 0 is
  // the difference of the last two points. Empty when p is below 0.
  std::vector<double> throw3(double p, const std::vector<double>& podu) const;
};

}  // namespace gridmodel
