#pragma once

#include <string>
#include <vector>

namespace views {

// One line of the grid chart: its points, joined in order by a solid line.
struct ChartLine {
  std::vector<double> x;
  std::vector<double> y;
  std::string label;     // its legend entry
  std::string colour;    // a one-letter code ("r", "g") or a colour name ("LightSalmon")
  bool circles = false;  // a circle marker at every point
};

// A letter that marks a data point: bold, in its colour, set off from the point by an offset
// in typographic points and joined to it by an arrow ending in an open head.
struct ChartMark {
  std::string text;
  double x = 0.0;
  double y = 0.0;
  std::string colour;
  double offset_x_pt = 0.0;
  double offset_y_pt = 14.0;
};

// What one chart frame shows: everything a drawer put on the plot area, in drawing order.
struct ChartFrame {
  std::string title;
  int title_size = 10;
  std::vector<ChartLine> lines;
  // Ticks stand exactly at these values and nowhere else; none set: the drawing's own.
  std::vector<double> xticks;
  std::vector<double> yticks;
  std::vector<ChartMark> marks;
  // The corner of the legend of the lines ("upper left"); empty: no legend.
  std::string legend;
  // The figure's size in inches.
  double width_in = 6.0;
  double height_in = 8.0;

  bool empty() const { return title.empty() && lines.empty() && marks.empty(); }
};

// The colour as #RRGGBB: the one-letter codes and the colour names the chart uses; black for
// any other name.
std::string colour_hex(const std::string& colour);

// A tick's label: whole values without a fraction ("300", "-2"), others as their number text.
std::string tick_text(double value);

// The frame as text, one item a line (title, ticks, lines, marks, legend, size), for the
// headless driver and tests.
std::string describe(const ChartFrame& frame);

// The font family of all chart text, Chinese labels included; minus signs are drawn as the
// plain hyphen "-".
inline const std::string kChartFontFamily = "SimHei";

}  // namespace views
