#pragma once

#include <string>
#include <vector>

#include "form/form.h"
#include "views/chart_series.h"
#include "views/figure.h"

namespace views {

// The current levels' lots and distances as the grid pass shows them, and the buy-side grid
// position.
struct LevelFields {
  long long sellchouma = 0;
  double selljuli = 0.0;
  long long buychouma = 0;
  double buyjuli = 0.0;
  long long nowge = 0;
};

// Reads the level fields in the order sell lot, sell distance, buy lot, buy distance, then
// `buyge1` when asked for; a field that is no number throws base::ValueError naming it.
LevelFields read_level_fields(form::Form& form, bool with_nowge);

// The five lines over x: "抛" y1 red, "接" y2 LightSalmon, the zero line y0 LightSlateGray
// (labelled `zero_label`, never with markers), "吸" y3 green, "抛" y4 LightGreen; the others
// with circle markers when `circles`. A line has as many points as both it and x have.
void plot_lines(Figure& plt, const ChartSeries& s, bool circles, const std::string& zero_label);

// "S" in red at the sell level and "B" in green at the buy level, as read.
std::vector<ChartMark> plain_marks(const LevelFields& levels);

}  // namespace views
