/*
 * Fills the point table with a constant set of geometry rows. The cells are copied as text, so the
 * comma-separated lists are not parsed or checked here.
 */
#include <array>
#include <string>

#include "views/show_data1.h"

namespace views {

namespace {

// One table row, its members in the order of columns 0 to 3. Plain character pointers let the
// whole array be constexpr.
struct BuiltInRow {
  const char* fenbianlv;
  const char* basepoint;
  const char* pianyi;
  const char* hanggao;
};

// Both screen resolutions side by side: the holdings, fills and orders lists and the order
// book's prices, each for 3440 by 1440, then for 2560 by 1440.
constexpr std::array<BuiltInRow, 8> kBuiltInRows{{
    {"底仓框3440*1440", "8, 34, 58, 58", "176, 0, 170, 0", "26"},
    {"底仓框2560*1440", "12, 26, 57, 42", "145, 0, 134, 0", "20"},
    {"成交框3440*1440", "20, 34, 80, 57", "246, 0, 248, 0", "26"},
    {"成交框2560*1440", "10, 26, 55, 42", "176, 24, 175, 28", "20"},
    {"委托框3440*1440", "28, 34, 83, 58", "0, 0, 0, 0", "26"},
    {"委托框2560*1440", "19, 26, 64, 42", "0, 0, 0, 0", "20"},
    {"盘口价3440*1440", "210, 115, 120, 144", "0, 0, 0, 0", "26"},
    {"盘口价2560*1440", "154, 89, 94, 110", "0, 0, 0, 0", "20"},
}};

}  // namespace

void show_data1::init_point(form::Form& form, const std::string& /*quanshang*/) const {
  form::TableWidget& table = form.ui.point_tb;
  table.setHorizontalHeaderLabels({"分辨率", "基坐标", "偏移", "行高"});
  // The row count follows the array, so a row added there appears without a change here. The 4
  // columns are written out and have to match the members of BuiltInRow and the setItem calls
  // below.
  table.setRowCount(static_cast<int>(kBuiltInRows.size()));
  table.setColumnCount(4);
  for (std::size_t r = 0; r < kBuiltInRows.size(); ++r) {
    const BuiltInRow& row = kBuiltInRows[r];
    const int i = static_cast<int>(r);
    table.setItem(i, 0, row.fenbianlv);
    table.setItem(i, 1, row.basepoint);
    table.setItem(i, 2, row.pianyi);
    table.setItem(i, 3, row.hanggao);
  }
}

}  // namespace views
