/*
 * Checks the step that computes the distance rows from the form's grid fields, stores them in the
 * form and shows each level as distance and lot in a two-row table. The tests also pin what
 * survives a failure: the table keeps its old content, while the stored rows may already be
 * replaced.
 */
#include <gtest/gtest.h>

#include "base/errors.h"
#include "support/test_form.h"
#include "views/flat_grid.h"
#include "views/show_zhongjie.h"

namespace {

using Texts = std::vector<std::string>;

Texts row_of(const form::TableWidget& table, int row) {
  Texts texts;
  for (int c = 0; c < table.columnCount(); ++c) texts.push_back(table.item(row, c).value_or(""));
  return texts;
}

// Three lots 100, 200, 300 and a flat curve: every distance is the floor 1.
struct Getthrow : ::testing::Test {
  Getthrow() {
    // The table gets its two rows up front, and the first test expects that count unchanged.
    ui.lan_tb.setRowCount(2);
    views_test::set_flat_grid(form, {100, 200, 300});
  }
  testing_support::TestForm form;
  form::Ui& ui = form.ui;
};

TEST_F(Getthrow, ShowsDistanceAndLotOfEveryLevelAndStoresTheRows) {
  views::show_zhongjie().getthrow(form);
  EXPECT_EQ(ui.lan_tb.horizontalHeaderLabels(), (Texts{"0", "1", "2", "3", "4", "5"}));
  // Three lots give six columns, mirrored around the middle: 300, 200, 100, then 100, 200, 300.
  EXPECT_EQ(row_of(ui.lan_tb, 0),
            (Texts{"1.0_300", "1.0_200", "1.0_100", "1.0_100", "1.0_200", "1.0_300"}));
  EXPECT_EQ(row_of(ui.lan_tb, 1),
            (Texts{"-1.0_300", "-1.0_200", "-1.0_100", "-1.0_100", "-1.0_200", "-1.0_300"}));
  EXPECT_EQ(form.fristrow_juli.get(), std::vector<double>(6, 1.0));
  EXPECT_EQ(form.secondrow_juli.get().size(), 6u);
  EXPECT_EQ(ui.lan_tb.rowCount(), 2);
}

TEST_F(Getthrow, GapOpenLevelsShowTheirDistancesAndLots) {
  ui.gaokai_cb.setChecked(true);
  ui.gaokai_juli_txt.setText("2.38");
  ui.dikai_juli_txt.setText("-2.38");
  ui.gaokai_chouma_txt.setText("500");
  ui.dikai_chouma_txt.setText("600");
  views::show_zhongjie().getthrow(form);
  // The gap levels replace the innermost ones: the upper gap takes the last column of the first
  // half, the lower gap the first column of the second half.
  EXPECT_EQ(ui.lan_tb.item(0, 2), "2.38_500");
  EXPECT_EQ(ui.lan_tb.item(1, 3), "-2.38_600");
}

TEST_F(Getthrow, EmptyRowsLogAndAFailingFieldLeavesTheTable) {
  views::show_zhongjie().getthrow(form);
  const std::string shown = ui.lan_tb.describe();
  ui.chouma.setText("");
  views::show_zhongjie().getthrow(form);
  EXPECT_EQ(form.ui.messbox.lines(), Texts{"show_data1.show_totable:  第一行或第二行揽为空"});
  // The stored row is emptied even though the table still shows the earlier levels.
  EXPECT_TRUE(form.fristrow_juli.get().empty());
  EXPECT_EQ(ui.lan_tb.describe(), shown);

  ui.chouma.setText("100,200,300");
  ui.minjuli_txt.setText("x");
  EXPECT_THROW(views::show_zhongjie().getthrow(form), base::ValueError);
  EXPECT_EQ(ui.lan_tb.describe(), shown);
}

}  // namespace
