/*
 * Turns point table rows into coordinates and clicks rows of a client list. A table row that does
 * not parse becomes a log line and an empty result, not an exception, so a caller has to test the
 * result before using it.
 */
#include "orders/listed_rows.h"

#include "base/errors.h"
#include "capture/point_zhongjie.h"
#include "drivers/weituoexe.h"

namespace orders {

std::optional<PointRow> point_row(form::Form& form, const base::Table& table, std::size_t index,
                                  std::size_t offset_numbers, const std::string& label) {
  const auto refuse = [&](const std::string& why) -> std::optional<PointRow> {
    form.log(label + ",点位表第" + std::to_string(index) + "行不对:" + why);
    return std::nullopt;
  };
  // Cells 1 to 3 are read below, hence the four columns. With 5 rows in the table, index 5 is
  // already refused.
  if (table.rows() <= index || table.cols() < 4) return refuse("没有这一行");
  const auto& row = table.row(index);
  try {
    auto [base, offset, height] = capture::point_zhongjie::pianyi_point(
        form, row[1].value_or(""), row[2].value_or(""), capture::RowHeight{row[3].value_or("")});
    if (base.size() < 4 || offset.size() < offset_numbers) return refuse("坐标或偏移不够");
    return PointRow{std::move(base), std::move(offset), height};
  } catch (const base::ValueError& e) {
    return refuse(e.what());
  }
}

void click_rows_upwards(form::Form& form, const std::string& quanshang, platform::Handle jubin,
                        capture::Rows rows, const std::vector<int>& offset, bool keep_first,
                        double pause) {
  // The list was passed by value, so erasing and popping here leave the caller's rows as they
  // were.
  if (keep_first && !rows.empty()) rows.erase(rows.begin());
  while (!rows.empty()) {
    drivers::weituoexe().clickweituocode_chedan3(form, quanshang, jubin, rows.back(), offset);
    rows.pop_back();
    form.platform.clock().sleep(pause);
  }
}

}  // namespace orders
