#include <cmath>
#include <exception>
#include <optional>
#include <string>

#include "base/text.h"
#include "form/field_value.h"
#include "gridmodel/chouma_zhongjie.h"
#include "gridmodel/grid_values.h"
#include "views/chart_drawing.h"
#include "views/show_zhongjie.h"

namespace views {

ChartSeries chart_series(const std::vector<double>& r1, const form::DistanceRow& r2,
                         const std::vector<long long>& l2, std::size_t pieces, long long factor) {
  ChartSeries s;
  for (std::size_t k = 1; k <= pieces; ++k) {
    s.x.push_back(static_cast<double>(static_cast<long long>(k) * factor * 100));
  }
  // The distance rows are halved at the same place, so they must be equally long.
  if (r1.size() < 2 || r2.size() != r1.size() || l2.size() < 2) return s;
  const std::size_t h = r1.size() / 2;
  const std::size_t h2 = l2.size() / 2;
  s.xkedu.assign(l2.begin() + static_cast<std::ptrdiff_t>(h2), l2.end());
  // Each curve walks a half from the middle outward; the lower half is the shorter one.
  for (std::size_t k = 1; k <= h; ++k) {
    s.y1.push_back(r1[h - k]);
    s.y2.push_back(r1[h - 1 + k]);
    s.y3.push_back(gridmodel::juli_number(r2[h - 1 + k]));
    s.y4.push_back(gridmodel::juli_number(r2[h - k]));
    s.y0.push_back(0.0);
  }
  s.ykedu.assign(s.y1.rbegin(), s.y1.rend());
  s.ykedu.push_back(0.0);
  s.ykedu.insert(s.ykedu.end(), s.y3.begin(), s.y3.end());
  return s;
}

ChartSeries show_zhongjie::loadplot_click(form::Form& form) const {
  const gridmodel::JuliRows juli = gridmodel::chouma_zhongjie().row_juli(form);
  const std::size_t pieces = base::split(form.ui.chouma.text(), ",").size();
  const long long factor = form::field_int(form.ui.choumafangda);
  const std::vector<long long> l2 = gridmodel::chouma_zhongjie().row_chouma(form).secondrow_chouma;
  return chart_series(juli.fristrow_juli, juli.secondrow_juli, l2, pieces, factor);
}

namespace {

const std::string kAnimaTitle = "y=距离 x=筹码 Zolvane自动低吸高抛 免费下载使用";

// The marks of the current levels. The grid position against the middle decides which side
// of the zero line each mark stands on.
std::vector<ChartMark> level_marks(const LevelFields& l, int n) {
  std::vector<ChartMark> marks = plain_marks(l);
  if (l.nowge >= n + 1) marks[0].y = -l.selljuli;
  if (l.nowge <= n - 1) marks[1].y = std::abs(l.buyjuli);
  return marks;
}

}  // namespace

void show_zhongjie::anima(form::Form& form, Figure& plt) const {
  std::optional<ChartSeries> series;
  std::optional<LevelFields> levels;
  try {
    series = loadplot_click(form);
    levels = read_level_fields(form, true);
  } catch (const std::exception& e) {
    form.log(std::string("show_zhongjie.anima,") + e.what());
  }
  const ChartSeries s = series.value_or(ChartSeries{});
  // Rows too short to halve draw an empty frame.
  if (!s.y1.empty()) {
    plot_lines(plt, s, true, "0");
    plt.title(kAnimaTitle, 10);
    plt.yticks(s.ykedu);
    plt.xticks(std::vector<double>(s.xkedu.begin(), s.xkedu.end()));
    if (levels) {
      for (ChartMark& mark : level_marks(*levels, form.choumalen())) plt.annotate(std::move(mark));
    }
    plt.legend("upper left");
  }
  plt.set_size_inches(6, 9);
  plt.draw();
  plt.pause(form.platform.clock(), 0.3);
  plt.clf();
}

}  // namespace views
