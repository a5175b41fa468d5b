/*
 * Puts titles, ticks, curves and marks on a figure the caller passes in, from a series computed
 * beforehand. Lines and marks add up from call to call, while title and ticks are replaced, so the
 * caller has to draw and clear between frames.
 */
#include <iostream>

#include "views/chart_drawing.h"
#include "views/show_data1.h"

namespace views {

namespace {

const std::string kLoadplotTitle = "y=距离 x=筹码 自动低吸高抛 网格交易 免费下载使用";
const std::string kUpdateTitle = "y=距离 x=筹码 Zolvane自动低吸高抛,网格交易系统 免费下载使用";

void mark_levels(form::Form& form, Figure& ax) {
  // Both levels are read before the first mark is added, so a bad field leaves no single mark
  // behind.
  for (ChartMark& mark : plain_marks(read_level_fields(form, false))) ax.annotate(std::move(mark));
}

}  // namespace

void show_data1::loadplot_click2(Figure& plt, const ChartSeries& s) const {
  plt.title(kLoadplotTitle, 10);
  plt.yticks(s.ykedu);
  plot_lines(plt, s, false, "0%");
}

void show_data1::update(int /*frames*/, form::Form& form, Figure& ax, const ChartSeries& s) const {
  ax.title(kUpdateTitle, 10);
  ax.yticks(s.ykedu);
  mark_levels(form, ax);
}

void show_data1::loop_update(int frames, form::Form& form, Figure& ax, const ChartSeries& s) const {
  std::cout << "frames: " << frames << std::endl;
  ax.title(kUpdateTitle, 10);
  ax.yticks(s.ykedu);
  plot_lines(ax, s, false, "0");
  mark_levels(form, ax);
}

}  // namespace views
