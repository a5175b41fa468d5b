/*
 * Checks how the lot of a single order is chosen from direction and position. Moving outward from
 * the middle (上涨 for S, 下跌 for B) reads the lot from the lot rows. Moving back toward it (反弹 for
 * S, 回调 for B) takes the front of a list that is cut from the lots on first use and then kept in
 * the form. That stored state carries over between calls, so tests that need a new cut must empty
 * the list first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "grid_fixture.h"
#include "gridmodel/chouma_data1.h"
#include "gridmodel/chouma_zhongjie.h"

namespace {

using gridmodel::chouma_data1;
using gridmodel::chouma_zhongjie;
using gridtest::GridTest;
using Lots = std::vector<long long>;

struct Outcome {
  long long shuliang;
  std::string fantanhuitiao;
  std::string stdout_text;
};

class ReboundPullback : public GridTest {
 protected:
  // Calls expected to throw do not go through this helper: an exception would skip
  // GetCapturedStdout and leave the capture open for the next test.
  Outcome dange_chouma(const std::string& fangxiang) {
    testing::internal::CaptureStdout();
    const auto lot = chouma_zhongjie().dange_chouma(form, fangxiang);
    return {lot.shuliang, lot.fantanhuitiao, testing::internal::GetCapturedStdout()};
  }
};

// S reads the first row at buyge1 - 1 and B reads the second row at buyge1: in 300, 200, 100, 100,
// 200, 300, position 2 with S gives index 1, lot 200. Only buyge1 matters for these lots, and the
// stored lists stay empty.
TEST_F(ReboundPullback, LotsFromTheLotRows) {
  struct Case {
    long long buyge1;
    const char* fangxiang;
    long long shuliang;
    const char* label;
  };
  for (const Case& c : {
           Case{3, "S", 100, "上涨"}, Case{3, "B", 100, "下跌"}, Case{4, "B", 200, "下跌"},
           Case{5, "B", 300, "下跌"}, Case{2, "S", 200, "上涨"}, Case{1, "S", 300, "上涨"},
           Case{0, "S", 300, "上涨"},  // below position 0: the sell row's last entry
       }) {
    set_positions(c.buyge1, c.buyge1);
    const Outcome got = dange_chouma(c.fangxiang);
    EXPECT_EQ(got.shuliang, c.shuliang) << c.buyge1 << c.fangxiang;
    EXPECT_EQ(got.fantanhuitiao, c.label) << c.buyge1 << c.fangxiang;
    EXPECT_EQ(chouma_zhongjie().fantan_or_huitiao(form, c.fangxiang), c.label);
  }
  EXPECT_TRUE(form.fantan_chouma.get().empty());
  EXPECT_TRUE(form.huitiao_chouma.get().empty());
}

TEST_F(ReboundPullback, NoDirectionTouchesNothing) {
  form.fantan_chouma = Lots{200};
  ui.gaokai_cb.setChecked(true);
  // Building the rows would throw on this text, so a normal return proves they were skipped.
  ui.gaokai_chouma_txt.setText("bad");  // the lot rows are not even built
  ui.dikai_chouma_txt.setText("1");
  for (const long long buyge1 : {0, 3, 5, 9}) {
    for (const char* fangxiang : {"无", "X", ""}) {
      set_positions(buyge1, buyge1);
      const Outcome got = dange_chouma(fangxiang);
      EXPECT_EQ(got.shuliang, 0);
      EXPECT_EQ(got.fantanhuitiao, "");
      EXPECT_EQ(chouma_zhongjie().fantan_or_huitiao(form, fangxiang), "");
    }
  }
  EXPECT_EQ(form.fantan_chouma.get(), Lots{200});
  EXPECT_TRUE(form.huitiao_chouma.get().empty());
}

// Position 5 is two steps from the middle at 3, so the cut keeps the first two lots. The second
// call finds the list filled and takes the same front again.
TEST_F(ReboundPullback, ReboundListIsCutOnceAndItsFrontTaken) {
  set_positions(5, 5);
  EXPECT_EQ(dange_chouma("S").shuliang, 100);
  EXPECT_EQ(form.fantan_chouma.get(), (Lots{100, 200}));
  const Outcome again = dange_chouma("S");
  EXPECT_EQ(again.shuliang, 100);
  EXPECT_EQ(again.fantanhuitiao, "反弹");
  EXPECT_EQ(form.fantan_chouma.get(), (Lots{100, 200}));  // the front is never removed here
  EXPECT_EQ(chouma_zhongjie().fantan_or_huitiao(form, "S"), "反弹");
}

TEST_F(ReboundPullback, AStoredListIsNotRebuilt) {
  form.fantan_chouma = Lots{200};
  // A new cut at position 5 would start with 100, so getting 200 shows that the stored list was
  // used.
  set_positions(5, 5);
  const Outcome got = dange_chouma("S");
  EXPECT_EQ(got.shuliang, 200);
  EXPECT_EQ(got.fantanhuitiao, "反弹");
  EXPECT_EQ(form.fantan_chouma.get(), Lots{200});
}

// Position 6 asks for three lots and position 9 for six, but the list has only three. Neither
// position logs here, as a rebound does not index the lot rows.
TEST_F(ReboundPullback, CutNeverExceedsTheLotList) {
  for (const long long buyge1 : {6, 9}) {
    // A filled list would be reused, so each round starts with an empty one.
    form.fantan_chouma = Lots{};
    set_positions(buyge1, buyge1);
    EXPECT_EQ(dange_chouma("S").shuliang, 100);
    EXPECT_EQ(form.fantan_chouma.get(), (Lots{100, 200, 300}));
  }
}

// Sell position 2 is one step from the middle, so one lot is kept.
TEST_F(ReboundPullback, PullbackListIsCutFromTheSellPosition) {
  set_positions(2, 2);
  const Outcome got = dange_chouma("B");
  EXPECT_EQ(got.shuliang, 100);
  EXPECT_EQ(got.fantanhuitiao, "回调");
  EXPECT_EQ(got.stdout_text, "");
  EXPECT_EQ(form.huitiao_chouma.get(), Lots{100});
  EXPECT_EQ(chouma_zhongjie().fantan_or_huitiao(form, "B"), "回调");
}

TEST_F(ReboundPullback, ListThatStaysEmptyPrintsAndGivesNoLot) {
  // buyge1 2 makes B a pullback, while sellge1 3 decides the length of the cut.
  set_positions(3, 2);  // the pullback cut reads sellge1: |3 - 3| = 0 lots
  const Outcome pullback = dange_chouma("B");
  EXPECT_EQ(pullback.shuliang, 0);
  EXPECT_EQ(pullback.fantanhuitiao, "回调");
  EXPECT_EQ(pullback.stdout_text, "回调list为空\n");
  EXPECT_TRUE(form.huitiao_chouma.get().empty());

  // The rebound list is cut from the lot row's outer half, which is the lot list even when the
  // lot list is empty.
  form.fangda_chouma = Lots{};
  // With no lots the middle is at 0, so position 1 with S already counts as a rebound; with three
  // lots it would be 上涨.
  set_positions(1, 1);
  const Outcome rebound = dange_chouma("S");
  EXPECT_EQ(rebound.shuliang, 0);
  EXPECT_EQ(rebound.fantanhuitiao, "反弹");
  EXPECT_EQ(rebound.stdout_text, "反弹list为空\n");
  EXPECT_TRUE(log().empty());
}

TEST_F(ReboundPullback, GapOpenLotsActOnlyAtTheMiddle) {
  set_gap_open("", "", "50", "60");
  EXPECT_EQ(dange_chouma("S").shuliang, 50);
  EXPECT_EQ(dange_chouma("B").shuliang, 60);
  // The 60 typed for the middle buy entry does not get into the rebound list, which still starts
  // with 100.
  set_positions(5, 5);
  EXPECT_EQ(dange_chouma("S").shuliang, 100);
  EXPECT_EQ(form.fantan_chouma.get(), (Lots{100, 200}));
}

// The label is still set when the lot fails. S at position 0 wraps round to the last entry, but at
// -1 it does not wrap and fails.
TEST_F(ReboundPullback, LotPositionBeyondTheRowsGivesNoLot) {
  struct Case {
    long long buyge1;
    const char* fangxiang;
    const char* label;
  };
  for (const Case& c : {Case{6, "B", "下跌"}, Case{40, "B", "下跌"}, Case{-1, "S", "上涨"}}) {
    ui.messbox.clear();
    set_positions(c.buyge1, c.buyge1);
    const double start = form.platform.clock().now();
    const Outcome got = dange_chouma(c.fangxiang);
    EXPECT_GE(form.platform.clock().now() - start, 0.5);
    EXPECT_EQ(got.shuliang, 0) << c.buyge1;
    EXPECT_EQ(got.fantanhuitiao, c.label);
    EXPECT_EQ(log(), std::vector<std::string>{"chouma_zhongjie.dange_chouma,窗口3 索引超出"});
  }
  // An empty lot list has no lot at any position.
  form.fangda_chouma = Lots{};
  set_positions(0, 0);
  EXPECT_EQ(dange_chouma("S").shuliang, 0);
  EXPECT_EQ(dange_chouma("B").shuliang, 0);
}

// The position is parsed before the direction is looked at, so even 无 throws. An empty text throws
// here too, unlike in the level lookup.
TEST_F(ReboundPullback, PositionThatIsNoWholeNumberFails) {
  for (const char* text : {"", "3.5", "x"}) {
    ui.buyge1.setText(text);
    for (const char* fangxiang : {"无", "S", "B"}) {
      EXPECT_THROW(chouma_zhongjie().dange_chouma(form, fangxiang), base::ValueError) << text;
      EXPECT_THROW(chouma_zhongjie().fantan_or_huitiao(form, fangxiang), base::ValueError);
    }
  }
  // The pullback cut reads sellge1 too.
  set_positions(2, 2);
  ui.sellge1.setText("2.0");
  EXPECT_THROW(chouma_zhongjie().dange_chouma(form, "B"), base::ValueError);
}

// Both cuts keep the first |position - 3| of these three lots, at most the whole list: positions 1
// and 5 both give two lots, and -4 asks for seven and gets three.
TEST_F(GridTest, CutsAreSymmetricAndLeaveTheListAlone) {
  const Lots lots{100, 200, 300};
  struct Case {
    long long position;
    Lots expected;
  };
  for (const Case& c :
       {Case{1, {100, 200}}, Case{5, {100, 200}}, Case{3, {}}, Case{2, {100}},
        Case{0, {100, 200, 300}}, Case{7, {100, 200, 300}}, Case{-4, {100, 200, 300}}}) {
    set_positions(c.position, c.position);
    EXPECT_EQ(chouma_data1().jiequ_fantan(form, lots), c.expected) << c.position;
    EXPECT_EQ(chouma_data1().jiequ_huitiao(form, lots), c.expected) << c.position;
  }
  // Each cut reads its own position.
  set_positions(3, 1);
  EXPECT_EQ(chouma_data1().jiequ_fantan(form, lots), (Lots{100, 200}));
  EXPECT_EQ(chouma_data1().jiequ_huitiao(form, lots), Lots{});
  EXPECT_EQ(lots, (Lots{100, 200, 300}));
  ui.buyge1.setText("");
  EXPECT_THROW(chouma_data1().jiequ_fantan(form, lots), base::ValueError);
}

}  // namespace
