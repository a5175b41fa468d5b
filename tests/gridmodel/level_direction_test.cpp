/*
 * Checks how prices and grid positions become a trading decision: percent distances of ask and bid
 * from a base price, a direction of S, B or 无, and the distance and lot of the current level. The
 * price tests pass plain numbers from tables. The lookup tests put texts into the form's position
 * fields, call the lookup on rows they built themselves, and read back both the result and the
 * log. The last tests go through chouma_zhongjie, which gets its rows from the form, so they cover
 * row building and lookup together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "base/number_text.h"
#include "grid_fixture.h"
#include "gridmodel/chouma_data1.h"
#include "gridmodel/chouma_zhongjie.h"

namespace {

using gridmodel::chouma_data1;
using gridmodel::chouma_zhongjie;
using gridtest::GridTest;

// A distance is (price - base) / base * 100, rounded to two decimals: ask 10.12 over base 10 gives
// 1.2. One zero or negative price among the three makes both distances 0.0, even when all three
// are negative and the ratio would look valid.
TEST(NowJuli, DistancesOfTheBestPrices) {
  struct Case {
    double jijia, ask, bid;
    const char* up;
    const char* die;
  };
  testing_support::TestForm form;
  for (const Case& c : {
           Case{10.00, 10.05, 10.04, "0.5", "0.4"},
           // As doubles the products lie just inside +-0.125.
           Case{8.00, 8.01, 7.99, "0.12", "-0.12"},
           Case{10, 10.12, 10.11, "1.2", "1.1"},
           Case{10, 9.95, 9.94, "-0.5", "-0.6"},
           // A bid a hair below the base price rounds to a negative zero.
           Case{10, 10, 9.9999, "0.0", "-0.0"},
           Case{0, 10.05, 10.04, "0.0", "0.0"},
           Case{10, 0, 10.04, "0.0", "0.0"},
           Case{10, 10.05, -1, "0.0", "0.0"},
           Case{-10, -10.05, -10.04, "0.0", "0.0"},
       }) {
    const auto now = chouma_zhongjie().nowjuli(form, c.jijia, c.ask, c.bid);
    // Comparing printed text tells -0.0 from 0.0, which are equal as doubles.
    EXPECT_EQ(base::num_text(now.now_upjuli), c.up) << c.jijia << " " << c.ask;
    EXPECT_EQ(base::num_text(now.now_diejuli), c.die) << c.jijia << " " << c.bid;
  }
}

// S needs the ask's distance to reach the sell distance and a bid not below the base price; B
// needs the buy distance reached and a base price not below the ask. A zero sell or buy distance
// switches off both directions: with 5, -5, 0, -1.5 the fall would be enough for B, yet the answer
// is 无.
TEST(FangxiangPanduan, Direction) {
  struct Case {
    double up, die, sell, buy, jijia, ask, bid;
    const char* expected;
  };
  for (const Case& c : {
           Case{1.6, 1.5, 1.5, -1.5, 10, 10.16, 10.15, "S"},
           Case{1.5, 1.4, 1.5, -1.5, 10, 10.15, 10.14, "S"},  // reaching the distance is enough
           Case{1.4, 1.3, 1.5, -1.5, 10, 10.14, 10.13, "无"},
           // The ask is far enough up, but the bid is still below the base price.
           Case{2.0, -0.1, 1.0, -1.0, 10.00, 10.20, 9.99, "无"},
           Case{-1.5, -1.6, 1.5, -1.5, 10, 9.85, 9.84, "B"},
           Case{-1.5, -1.6, 1.5, -1.5, 10, 10.01, 9.84, "无"},  // base below the ask
           Case{5, -5, 0, -1.5, 10, 10, 10, "无"},
           Case{5, -5, 1.5, 0, 10, 10, 10, "无"},
           Case{0, 0, 0, 0, 0, 0, 0, "无"},
           // Both tests hold: the buy test comes last and wins.
           Case{0, 0, -1, 1, 10, 10, 10, "B"},
       }) {
    EXPECT_EQ(
        chouma_zhongjie().fangxiang_panduan(c.up, c.die, c.sell, c.buy, c.jijia, c.ask, c.bid),
        c.expected)
        << c.up << " " << c.die << " " << c.sell << " " << c.buy;
  }
}

// Rows whose entries tell their index: sell entry i is i + 0.5, buy entry i is -(i + 0.25),
// sell lot 100 + i, buy lot 200 + i.
class LevelLookup : public GridTest {
 protected:
  LevelLookup() {
    for (int i = 0; i < 6; ++i) {
      sell.push_back(i + 0.5);
      // Buy entries go in as text because a DistanceRow takes texts as well as numbers, and the
      // lookup must convert them.
      buy.emplace_back(base::num_text(-(i + 0.25)));
      sell_lots.push_back(100 + i);
      buy_lots.push_back(200 + i);
    }
  }
  gridmodel::GeJuliChouma lookup() {
    return chouma_data1().get_juli_chouma2(form, sell, buy, sell_lots, buy_lots);
  }

  std::vector<double> sell;
  form::DistanceRow buy;
  std::vector<long long> sell_lots, buy_lots;
};

// Sell position s reads entry s - 1 and buy position b reads entry b, so 4, 4 gives indexes 3 and
// 4. The ends differ: sell position 5 reads entry 5, and sell position 0 reads entry 0 of both
// rows.
TEST_F(LevelLookup, IndexesByPosition) {
  struct Case {
    long long s, b;
    int sell_index, buy_index;
  };
  for (const Case& c : {
           Case{3, 3, 2, 3},  // the start: the two innermost levels
           Case{5, 5, 5, 5},  // the top takes the last sell entry, not the one below
           Case{4, 4, 3, 4}, Case{1, 2, 0, 2}, Case{0, 0, 0, 0},
           Case{0, 2, 0, 0},  // at the bottom the buy position is not used
       }) {
    set_positions(c.s, c.b);
    const auto level = lookup();
    // Halves and quarters are exact in binary, so these doubles can be compared with EXPECT_EQ.
    EXPECT_EQ(level.sellge_juli, c.sell_index + 0.5) << c.s << " " << c.b;
    EXPECT_EQ(level.buyge_juli, -(c.buy_index + 0.25)) << c.s << " " << c.b;
    EXPECT_EQ(level.sellge_chouma, 100 + c.sell_index);
    EXPECT_EQ(level.buyge_chouma, 200 + c.buy_index);
    const auto juli = chouma_data1().get_juli2(form, sell, buy);
    EXPECT_EQ(juli.sellge_juli, level.sellge_juli);
    EXPECT_EQ(juli.buyge_juli, level.buyge_juli);
  }
  EXPECT_TRUE(log().empty());
}

TEST_F(LevelLookup, GapOpenEntryIsReadAsANumber) {
  buy[3] = -2.38;
  EXPECT_EQ(chouma_data1().get_juli2(form, sell, buy).buyge_juli, -2.38);
}

// A position past the rows is reported by one log line and zeros, not by an exception. An empty
// text counts as such a position. In the last case sell position 6 already fails, so the buy text
// abc, which would throw, is not parsed.
TEST_F(LevelLookup, PositionsOutsideTheRowsLogAndGiveZeros) {
  struct Case {
    const char* sellge1;
    const char* buyge1;
  };
  for (const Case& c : {Case{"6", "3"}, Case{"3", "6"}, Case{"", "3"}, Case{"3", ""},
                        Case{"3", "-1"}, Case{"6", "abc"}}) {
    // The log is compared as a whole list, so lines of the previous call must be gone.
    ui.messbox.clear();
    ui.sellge1.setText(c.sellge1);
    ui.buyge1.setText(c.buyge1);
    const double start = form.platform.clock().now();
    const auto level = lookup();
    // The failure path also lets at least 0.5 pass on the platform's clock.
    EXPECT_GE(form.platform.clock().now() - start, 0.5);
    EXPECT_EQ(level.sellge_juli, 0.0);
    EXPECT_EQ(level.buyge_juli, 0.0);
    EXPECT_EQ(level.sellge_chouma, 0);
    EXPECT_EQ(level.buyge_chouma, 0);
    EXPECT_EQ(log(),
              std::vector<std::string>{"chouma_data1.loop_quchugezi_juli_chouma2,窗口3 索引超出"})
        << c.sellge1 << " " << c.buyge1;

    ui.messbox.clear();
    const auto juli = chouma_data1().get_juli2(form, sell, buy);
    EXPECT_EQ(juli.sellge_juli, 0.0);
    EXPECT_EQ(log(), std::vector<std::string>{"chouma_data1.loop_quchugezi_juli2,窗口3 索引超出"});
  }
}

// A negative sell position is treated differently from a negative buy position, which logs.
TEST_F(LevelLookup, NegativeSellPositionGivesZerosSilently) {
  set_positions(-1, 3);
  const auto level = lookup();
  EXPECT_EQ(level.sellge_juli, 0.0);
  EXPECT_EQ(level.buyge_chouma, 0);
  EXPECT_TRUE(log().empty());
}

// Without entries even sell position -1, silent on filled rows, logs a line.
TEST_F(LevelLookup, EmptyRowsTakeTheFailurePath) {
  sell.clear();
  buy.clear();
  for (const long long s : {0, 3, -1}) {
    ui.messbox.clear();
    set_positions(s, 0);
    EXPECT_EQ(chouma_data1().get_juli2(form, sell, buy).sellge_juli, 0.0);
    EXPECT_EQ(log().size(), 1u) << s;
  }
}

TEST_F(LevelLookup, LotRowsShorterThanTheDistanceRows) {
  // Lot rows of an older, shorter lot list: no lot of another grid is handed out.
  sell_lots = {101, 100, 100, 101};
  buy_lots = {201, 200, 200, 201};
  // Position 5 fits the six distance entries but not the four lot entries. The distances are
  // zeroed along with the lots, so the caller gets no half-filled level.
  set_positions(5, 5);
  const auto level = lookup();
  EXPECT_EQ(level.sellge_chouma, 0);
  EXPECT_EQ(level.sellge_juli, 0.0);
  EXPECT_EQ(log(),
            std::vector<std::string>{"chouma_data1.loop_quchugezi_juli_chouma2,窗口3 索引超出"});
}

// Unreadable text throws and leaves the log empty. Three spaces belong here, while an empty text
// takes the logging path.
TEST_F(LevelLookup, PositionThatIsNoWholeNumberFails) {
  for (const char* text : {"1.5", "abc", "   ", "3x"}) {
    ui.sellge1.setText(text);
    ui.buyge1.setText("3");
    EXPECT_THROW(lookup(), base::ValueError) << text;
    ui.sellge1.setText("3");
    ui.buyge1.setText(text);
    EXPECT_THROW(chouma_data1().get_juli2(form, sell, buy), base::ValueError) << text;
  }
  EXPECT_TRUE(log().empty());
}

TEST_F(GridTest, CurrentLevelOfTheWorkedExample) {
  const chouma_zhongjie grid;
  auto level = grid.dange_juli_chouma(form);
  EXPECT_EQ(level.sellge_juli, 0.4);
  EXPECT_EQ(level.buyge_juli, -0.74);
  EXPECT_EQ(level.sellge_chouma, 100);
  EXPECT_EQ(level.buyge_chouma, 100);

  set_positions(5, 5);
  level = grid.dange_juli_chouma(form);
  EXPECT_EQ(level.sellge_juli, 0.88);
  EXPECT_EQ(level.buyge_juli, -0.63);
  EXPECT_EQ(level.sellge_chouma, 300);
  EXPECT_EQ(level.buyge_chouma, 300);

  // Sell position 3 reads index 2 and buy position 3 reads index 3, just the two middle entries
  // that the gap-open texts replace.
  set_gap_open("2.38", "-2.38", "500", "800");
  set_positions(3, 3);
  level = grid.dange_juli_chouma(form);
  EXPECT_EQ(level.sellge_juli, 2.38);
  EXPECT_EQ(level.buyge_juli, -2.38);
  EXPECT_EQ(level.sellge_chouma, 500);
  EXPECT_EQ(level.buyge_chouma, 800);
  const auto juli = grid.dange_juli(form);
  EXPECT_EQ(juli.sellge_juli, 2.38);
  EXPECT_EQ(juli.buyge_juli, -2.38);
}

// The x makes building the rows throw, and the error reaches the caller instead of turning into
// zeros and a log line.
TEST_F(GridTest, CurrentLevelFailsWithTheRows) {
  ui.minjuli_txt.setText("x");
  EXPECT_THROW(chouma_zhongjie().dange_juli(form), base::ValueError);
  EXPECT_THROW(chouma_zhongjie().dange_juli_chouma(form), base::ValueError);
  EXPECT_TRUE(log().empty());
}

}  // namespace
