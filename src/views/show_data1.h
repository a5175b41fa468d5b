#pragma once

#include <string>
#include <vector>

#include "base/table.h"
#include "form/form.h"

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
};

}  // namespace views
