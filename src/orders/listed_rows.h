#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/table.h"
#include "capture/point_data.h"
#include "form/form.h"
#include "platform/handle.h"

namespace orders {

// A row of the point table: the base rectangle (or two points), the offset and the row height.
struct PointRow {
  std::vector<int> base;
  std::vector<int> offset;
  int height = 0;
};

// Row `index` of the point table with at least four base numbers and `offset_numbers` offset
// numbers; nothing, with one log line under `label`, when the table lacks it or it is no such
// row.
std::optional<PointRow> point_row(form::Form& form, const base::Table& table, std::size_t index,
                                  std::size_t offset_numbers, const std::string& label);

// Clicks the rows of `rows` (double-clicks them for "A股") from the last to the first, each at
// its top-left corner moved by `offset`, pausing after each; the first stays when
// `keep_first`. Clicking from the bottom up keeps the rows above in place while the client
// takes a cancelled one out of its list.
void click_rows_upwards(form::Form& form, const std::string& quanshang, platform::Handle jubin,
                        capture::Rows rows, const std::vector<int>& offset, bool keep_first,
                        double pause);

}  // namespace orders
