#pragma once

#include <vector>

#include "form/form.h"

namespace views {

// What one chart frame plots, computed afresh from the grid fields: the levels' positions on
// the lot axis, the zero line, the four distance curves read from the middle of the rows
// outward, and the tick positions of both axes. Rows too short to halve give no curves and no
// ticks.
struct ChartSeries {
  std::vector<double> x;         // k * lot factor * 100 for k = 1 .. number of lot pieces
  std::vector<double> y0;        // zeros
  std::vector<double> y1;        // the sell row's lower half, from the middle outward
  std::vector<double> y2;        // the sell row's upper half
  std::vector<double> y3;        // the buy row's upper half (negative)
  std::vector<double> y4;        // the buy row's lower half (negative)
  std::vector<long long> xkedu;  // the buy lot row's upper half: the lots of levels 1, 2, ...
  std::vector<double> ykedu;     // y1 reversed, 0, then y3
};

// The series of the sell and buy distance rows and the buy lot row, with `pieces` levels on
// the lot axis at `factor` * 100 apart. Rows shorter than 2, or distance rows of different
// lengths, give the positions only. A buy
// entry that is no number throws base::ValueError.
ChartSeries chart_series(const std::vector<double>& r1, const form::DistanceRow& r2,
                         const std::vector<long long>& l2, std::size_t pieces, long long factor);

}  // namespace views
