#pragma once

#include <vector>

namespace gridmodel {

// The distance curve of one side and its magnified copies.
class chouma_data2 {
 public:
  // Curve entry i: the parabola step i plus suofang * sin(x_i + phase), to two decimals by
  // scaled rounding; the angles x_i run evenly from pi*pi1 to pi*pi2 and the phase is pi/pingyi
  // (none for 0). Empty when the step list is.
  std::vector<double> sin_y2(double p, const std::vector<double>& podu, double suofang,
                             double pingyi, double pi1, double pi2) const;

  // Each entry of the curve times the magnifier, to two decimals by scaled rounding.
  std::vector<double> fangdajuli2(const std::vector<double>& siny, double julifangda) const;
};

}  // namespace gridmodel
