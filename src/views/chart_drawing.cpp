/*
 * Holds the steps the chart's drawers share. Level fields are read from the form into a plain
 * struct, which plain_marks turns into two marks, while plot_lines carries the curves of a series
 * onto a figure.
 */
#include "views/chart_drawing.h"

#include <algorithm>

#include "form/field_value.h"

namespace views {

LevelFields read_level_fields(form::Form& form, bool with_nowge) {
  LevelFields l;
  l.sellchouma = form::field_int(form.ui.sellge_chouma);
  l.selljuli = form::field_float(form.ui.sellge_juli);
  l.buychouma = form::field_int(form.ui.buyge_chouma);
  l.buyjuli = form::field_float(form.ui.buyge_juli);
  if (with_nowge) l.nowge = form::field_int(form.ui.buyge1);
  return l;
}

void plot_lines(Figure& plt, const ChartSeries& s, bool circles, const std::string& zero_label) {
  const auto line = [&](const std::vector<double>& y, const char* label, const char* colour,
                        bool marked) {
    // The shorter length bounds both copies, so neither range runs past its end: 5 positions and 3
    // distances plot 3 points. An empty curve still adds a line, without points.
    const std::size_t points = std::min(s.x.size(), y.size());
    ChartLine l;
    l.x.assign(s.x.begin(), s.x.begin() + static_cast<std::ptrdiff_t>(points));
    l.y.assign(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(points));
    l.label = label;
    l.colour = colour;
    l.circles = marked;
    plt.plot(std::move(l));
  };
  line(s.y1, "抛", "r", circles);
  line(s.y2, "接", "LightSalmon", circles);
  line(s.y0, zero_label.c_str(), "LightSlateGray", false);
  line(s.y3, "吸", "g", circles);
  line(s.y4, "抛", "LightGreen", circles);
}

std::vector<ChartMark> plain_marks(const LevelFields& l) {
  // The order counts: level_marks moves entry 0 as the sell mark and entry 1 as the buy mark.
  return {ChartMark{"S", static_cast<double>(l.sellchouma), l.selljuli, "r"},
          ChartMark{"B", static_cast<double>(l.buychouma), l.buyjuli, "g"}};
}

}  // namespace views
