#pragma once

#include <string>
#include <vector>

#include "base/table.h"
#include "form/form.h"
#include "views/chart_series.h"
#include "views/figure.h"

namespace views {

// Fills the window's tables. Keeps no state; make one for each call.
class show_data1 {
 public:
  // Shows two rows of texts as rows 0 and 1 of lan_tb, one column per entry of the first row,
  // labelled "0", "1", ...; a column the second row has no entry for gets an empty cell. When
  // either row is empty: one log line, lan_tb unchanged.
  void show_totable(form::Form& form, const std::vector<std::string>& fristrow,
                    const std::vector<std::string>& secondrow) const;

  // Shows a point table in point_tb: its column names as header labels, and in columns 0 to 3
  // of every row the columns "分辨率", "基坐标", "偏移" and "行高". An empty table: one log line,
  // point_tb unchanged.
  void show_point_totable2(form::Form& form, const base::Table& df) const;

  // Shows a size table in size_tb: its column names as header labels and its first row. An
  // empty table: one log line, size_tb unchanged.
  void show_size_totable2(form::Form& form, const base::Table& df) const;

  // Fills point_tb with the built-in geometry rows of both screen resolutions (holdings,
  // fills, orders, order book prices): eight rows of four columns. Changes neither point_df
  // nor a file; the market does not change the rows.
  void init_point(form::Form& form, const std::string& quanshang) const;

  // Draws the five lines (without markers, the zero line labelled "0%"), an older title and
  // the y ticks on the current frame of `plt`; no legend, no marks, no redraw.
  void loadplot_click2(Figure& plt, const ChartSeries& s) const;
  // Puts an older title, the y ticks and the "S" and "B" marks at the current levels as read on
  // the plot area `ax`; draws no curves. A level field that is no number throws
  // base::ValueError naming it.
  void update(int frames, form::Form& form, Figure& ax, const ChartSeries& s) const;
  // One animation frame onto `ax`: writes "frames: <frames>" on standard output, then the
  // title, the y ticks, the five lines without markers and the two marks as read.
  void loop_update(int frames, form::Form& form, Figure& ax, const ChartSeries& s) const;
};

}  // namespace views
