#pragma once

#include "base/table.h"
#include "form/form.h"
#include "views/chart_series.h"
#include "views/figure.h"

namespace views {

// The entry to the window's tables. Keeps no state; make one for each call.
class show_zhongjie {
 public:
  // Computes the two rows of trigger distances from the grid fields and stores them as
  // `fristrow_juli` and `secondrow_juli` (before anything else, so they are new even when a
  // later step fails), then shows each level's distance and lot, joined by "_", in lan_tb: row 0
  // the sell side, row 1 the buy side. Grid fields that are no numbers throw base::ValueError.
  void getthrow(form::Form& form) const;

  // The chart's series from the grid rows of the moment (nothing is cached). Grid fields that
  // are no numbers throw base::ValueError.
  ChartSeries loadplot_click(form::Form& form) const;

  void init_point(form::Form& form) const;
  void show_point_totable(form::Form& form, const base::Table& df) const;
  void show_size_totable(form::Form& form, const base::Table& df) const;

  // One chart frame: the five lines, the title, ticks exactly at the series' tick lists, the
  // "S" and "B" marks of the current levels (placed by the grid position `buyge1` against the
  // middle `choumalen`), the legend; the figure is sized, drawn, shown for 0.3 s and cleared.
  // Everything is read and converted before anything is drawn: series that cannot be computed
  // or a level field that is no number give one log line and a frame without marks; rows too
  // short to halve give an empty frame.
  void anima(form::Form& form, Figure& plt) const;
};

}  // namespace views
