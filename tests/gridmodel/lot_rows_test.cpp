/*
 * Checks the two lot rows that row_chouma builds from the form's lot list: the list reversed,
 * followed by the list itself, so n lots give 2n entries. Gap-open texts may replace one middle
 * entry in each row, index n - 1 in the first and index n in the second. The rows are built anew
 * from the form on each call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/errors.h"
#include "grid_fixture.h"
#include "gridmodel/chouma_zhongjie.h"

namespace {

using gridmodel::chouma_zhongjie;
using gridtest::GridTest;
using Lots = std::vector<long long>;

TEST_F(GridTest, LotRowsMirrorTheLotList) {
  const auto rows = chouma_zhongjie().row_chouma(form);
  EXPECT_EQ(rows.fristrow_chouma, (Lots{300, 200, 100, 100, 200, 300}));
  EXPECT_EQ(rows.secondrow_chouma, (Lots{300, 200, 100, 100, 200, 300}));
}

TEST_F(GridTest, GapOpenLotsReplaceOnlyTheMiddle) {
  set_gap_open("", "", "500", "800");
  ui.choumafangda.setText("3");  // the typed lots are not multiplied
  const auto rows = chouma_zhongjie().row_chouma(form);
  EXPECT_EQ(rows.fristrow_chouma, (Lots{300, 200, 500, 100, 200, 300}));
  EXPECT_EQ(rows.secondrow_chouma, (Lots{300, 200, 100, 800, 200, 300}));
  EXPECT_EQ(chouma_zhongjie().row_chouma(form).fristrow_chouma, rows.fristrow_chouma);

  // Zero is accepted as a typed lot, and spaces around a number are ignored.
  set_gap_open("", "", "0", " 7 ");
  EXPECT_EQ(chouma_zhongjie().row_chouma(form).fristrow_chouma[2], 0);
  EXPECT_EQ(chouma_zhongjie().row_chouma(form).secondrow_chouma[3], 7);
}

// With one lot the middle entries are index 0 and index 1, so they are also the ends of the rows.
TEST_F(GridTest, OneLotRows) {
  set_lots({100});
  EXPECT_EQ(chouma_zhongjie().row_chouma(form).fristrow_chouma, (Lots{100, 100}));
  set_gap_open("", "", "50", "60");
  const auto rows = chouma_zhongjie().row_chouma(form);
  EXPECT_EQ(rows.fristrow_chouma, (Lots{50, 100}));
  EXPECT_EQ(rows.secondrow_chouma, (Lots{100, 60}));
}

// With one text empty, the other is ignored too.
TEST_F(GridTest, GapOpenLotsNeedBothTexts) {
  set_gap_open("", "", "500", "");
  const auto rows = chouma_zhongjie().row_chouma(form);
  EXPECT_EQ(rows.fristrow_chouma, (Lots{300, 200, 100, 100, 200, 300}));
  EXPECT_EQ(rows.secondrow_chouma, (Lots{300, 200, 100, 100, 200, 300}));
}

TEST_F(GridTest, GapOpenLotThatIsNoWholeNumberFails) {
  for (const char* text : {"1.5", "abc", " ", "5e2"}) {
    set_gap_open("", "", text, "800");
    EXPECT_THROW(chouma_zhongjie().row_chouma(form), base::ValueError) << text;
  }
}

// Writing into returned rows must reach neither the form's lot list nor a later call.
TEST_F(GridTest, RowsAreFreshListsEachCall) {
  auto first = chouma_zhongjie().row_chouma(form);
  first.fristrow_chouma[0] = 1;
  first.secondrow_chouma[5] = 2;
  const auto second = chouma_zhongjie().row_chouma(form);
  EXPECT_EQ(second.fristrow_chouma[0], 300);
  EXPECT_EQ(second.secondrow_chouma[5], 300);
  EXPECT_EQ(form.fangda_chouma.get(), (Lots{100, 200, 300}));
}

// Empty rows have no middle entry, so the typed lots must not be written anywhere.
TEST_F(GridTest, EmptyLotListWithGapOpenGivesEmptyRows) {
  form.fangda_chouma = Lots{};
  set_gap_open("", "", "500", "800");
  const auto rows = chouma_zhongjie().row_chouma(form);
  EXPECT_TRUE(rows.fristrow_chouma.empty());
  EXPECT_TRUE(rows.secondrow_chouma.empty());
}

}  // namespace
