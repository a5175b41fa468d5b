/*
 * Checks how rows of text and whole tables are put into the form's table widgets: which cells are
 * filled, which columns and labels appear, and what stays when the input is empty. The tests call
 * the view methods directly and read the cells back. Empty input must leave the widget as it was
 * and add a line to the message box, so several tests fill a table first and compare afterwards.
 */
#include <gtest/gtest.h>

#include "support/test_form.h"
#include "views/show_data1.h"
#include "views/show_zhongjie.h"

namespace {

using Texts = std::vector<std::string>;
using views::show_data1;
using views::show_zhongjie;

Texts row_of(const form::TableWidget& table, int row) {
  Texts texts;
  for (int c = 0; c < table.columnCount(); ++c)
    texts.push_back(table.item(row, c).value_or("<none>"));
  return texts;
}

struct LotTable : ::testing::Test {
  LotTable() { form.ui.lan_tb.setRowCount(2); }
  testing_support::TestForm form;
  form::TableWidget& tb = form.ui.lan_tb;
};

TEST_F(LotTable, ShowsOneColumnPerEntryOfTheFirstRow) {
  show_data1().show_totable(form, {"2.5_200", "1.2_100", "1.0_100", "2.4_200"},
                            {"-2.5_200", "-1.2_100", "-1.0_100", "-2.4_200"});
  EXPECT_EQ(tb.rowCount(), 2);
  EXPECT_EQ(tb.horizontalHeaderLabels(), (Texts{"0", "1", "2", "3"}));
  EXPECT_EQ(row_of(tb, 0), (Texts{"2.5_200", "1.2_100", "1.0_100", "2.4_200"}));
  EXPECT_EQ(row_of(tb, 1), (Texts{"-2.5_200", "-1.2_100", "-1.0_100", "-2.4_200"}));

  // Fewer entries: the columns beyond go; more in the second row: ignored.
  show_data1().show_totable(form, {" a", ""}, {"b", "c", "d", "e", "f"});
  // The first row alone sets the width: two entries give two columns, and the last three of the
  // five in the second row are dropped.
  EXPECT_EQ(tb.horizontalHeaderLabels(), (Texts{"0", "1"}));
  EXPECT_EQ(row_of(tb, 0), (Texts{" a", ""}));
  EXPECT_EQ(row_of(tb, 1), (Texts{"b", "c"}));

  // A shorter second row leaves empty cells, never stale ones.
  show_data1().show_totable(form, {"1", "2", "3"}, {"x"});
  EXPECT_EQ(row_of(tb, 1), (Texts{"x", "", ""}));

  Texts twelve(12, "v");
  show_data1().show_totable(form, twelve, twelve);
  EXPECT_EQ(tb.horizontalHeaderLabels().back(), "11");
  EXPECT_TRUE(form.ui.messbox.lines().empty());
}

TEST_F(LotTable, AnEmptyRowLogsAndLeavesTheTable) {
  show_data1().show_totable(form, {"a"}, {"b"});
  show_data1().show_totable(form, {}, {"b"});
  show_data1().show_totable(form, {"a"}, {});
  EXPECT_EQ(form.ui.messbox.lines(), (Texts(2, "show_data1.show_totable:  第一行或第二行揽为空")));
  EXPECT_EQ(row_of(tb, 0), Texts{"a"});
}

// Each cell holds its column title followed by its row number, so a value found in the widget
// tells where it came from: "偏移3" is row 3 of that column.
base::Table point_table(Texts columns, std::size_t rows) {
  base::Table table(columns);
  for (std::size_t r = 0; r < rows; ++r) {
    base::Table::Row row;
    for (const auto& c : columns) row.emplace_back(c + std::to_string(r));
    table.add_row(row);
  }
  return table;
}

TEST(PointView, ColumnsStandAtFixedPlacesWhateverTheFileOrder) {
  testing_support::TestForm form;
  auto& tb = form.ui.point_tb;
  show_zhongjie().show_point_totable(form, point_table({"分辨率", "基坐标", "偏移", "行高"}, 4));
  EXPECT_EQ(tb.rowCount(), 4);
  EXPECT_EQ(row_of(tb, 3), (Texts{"分辨率3", "基坐标3", "偏移3", "行高3"}));

  show_zhongjie().show_point_totable(form,
                                     point_table({"行高", "偏移", "基坐标", "分辨率", "extra"}, 1));
  EXPECT_EQ(tb.rowCount(), 1);
  EXPECT_EQ(tb.horizontalHeaderLabels(), (Texts{"行高", "偏移", "基坐标", "分辨率", "extra"}));
  // Values are placed by title, but the labels keep the order of the table, so the first cell
  // holds "分辨率0" under the label "行高". The fifth column gets a label and no item.
  EXPECT_EQ(row_of(tb, 0), (Texts{"分辨率0", "基坐标0", "偏移0", "行高0", "<none>"}));

  // A title edited away: that column is taken by its place.
  show_zhongjie().show_point_totable(form, point_table({"分辨率", "坐标", "偏移", "行高"}, 1));
  EXPECT_EQ(row_of(tb, 0), (Texts{"分辨率0", "坐标0", "偏移0", "行高0"}));
  EXPECT_TRUE(form.ui.messbox.lines().empty());
}

TEST(PointView, MissingValuesShowAsNullAndEmptyTablesLeaveTheWidget) {
  testing_support::TestForm form;
  auto& tb = form.ui.point_tb;
  base::Table table({"分辨率", "基坐标", "偏移", "行高"});
  table.add_row({"a", std::nullopt, "0,0,0,0", "20"});
  show_zhongjie().show_point_totable(form, table);
  EXPECT_EQ(row_of(tb, 0), (Texts{"a", "NULL", "0,0,0,0", "20"}));
  const std::string shown = tb.describe();
  show_zhongjie().show_point_totable(form, base::Table());
  // A table with titles but no rows counts as empty as well.
  show_zhongjie().show_point_totable(form, base::Table({"分辨率"}));
  show_zhongjie().show_size_totable(form, base::Table());
  // The size view reports an empty table with the same line as the point view, hence three equal
  // lines.
  EXPECT_EQ(form.ui.messbox.lines(), Texts(3, "show_data1.show_point_totable:df为空"));
  EXPECT_EQ(tb.describe(), shown);
}

TEST(SizeView, OnlyTheFirstRowIsFilled) {
  testing_support::TestForm form;
  auto& tb = form.ui.size_tb;
  show_zhongjie().show_size_totable(form, point_table({"a", "b", "c"}, 3));
  // The widget takes the row count of the table, yet rows 1 and 2 have no items.
  EXPECT_EQ(tb.rowCount(), 3);
  EXPECT_EQ(tb.horizontalHeaderLabels(), (Texts{"a", "b", "c"}));
  EXPECT_EQ(row_of(tb, 0), (Texts{"a0", "b0", "c0"}));
  EXPECT_EQ(row_of(tb, 1), (Texts{"<none>", "<none>", "<none>"}));
}

}  // namespace
