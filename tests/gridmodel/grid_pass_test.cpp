/*
 * Runs single grid passes and checks what they leave in the form's fields, the return value, the
 * log and the published result. A test picks a strategy, sets positions and prices and, for the
 * fixed strategies, the distances, then calls loop_get_juli_chouma. The pass turns the prices into
 * percent distances from jijia, compares them with the sell and buy distances in force and derives
 * direction, lots and label. The fields begin with a marker text, so an untouched field can be
 * told from a rewritten one, and a pass that fails must leave them as they were.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/number_parse.h"
#include "grid_fixture.h"
#include "gridmodel/celue.h"
#include "gridmodel/loop_get_juli_chouma.h"

namespace {

using gridmodel::loop_get_juli_chouma;
using gridtest::GridTest;

// The fields a grid pass may write, each holding a marker text beforehand.
class GridPass : public GridTest {
 protected:
  // The marker is no number, so a test of a fixed strategy must set sellge_juli and buyge_juli
  // before it expects a pass to succeed.
  GridPass() {
    for (auto* field : written()) field->setText("before");
  }

  // The whole-map comparisons below cover just these fields; one that a pass starts to write must
  // be added here to be watched.
  std::vector<form::LineEdit*> written() {
    return {&ui.now_upjuli,    &ui.now_diejuli,  &ui.sellge_juli,       &ui.buyge_juli,
            &ui.sellge_chouma, &ui.buyge_chouma, &ui.fantanhuitiao_txt, &ui.fangxiang_txt};
  }

  // Keyed by object name, so a failed comparison shows which field differs.
  std::map<std::string, std::string> fields() {
    std::map<std::string, std::string> out;
    for (auto* field : written()) out[field->objectName()] = field->text();
    return out;
  }

  void quote(const std::string& jijia, const std::string& ask, const std::string& bid) {
    ui.jijia_txt.setText(jijia);
    ui.ask1.setText(ask);
    ui.bid1.setText(bid);
  }

  void strategy(std::string_view celue) { form.celue = std::string(celue); }

  // The published result is the pass whose texts the widgets show: every field it holds
  // matches its widget, and a field it lacks is one the pass left alone.
  void expect_published_as_shown(const form::GridPassResult& pass) {
    // Compared as numbers, because a typed 1.50 stays in its widget while the pass publishes 1.5.
    const auto number = [](const form::LineEdit& field) { return base::to_float(field.text()); };
    EXPECT_EQ(pass.jijia, number(ui.jijia_txt));
    EXPECT_EQ(pass.ask1, number(ui.ask1));
    EXPECT_EQ(pass.bid1, number(ui.bid1));
    EXPECT_EQ(pass.sellge1, base::read_int(ui.sellge1.text()));
    EXPECT_EQ(pass.buyge1, base::read_int(ui.buyge1.text()));
    EXPECT_EQ(pass.now_upjuli, number(ui.now_upjuli));
    EXPECT_EQ(pass.now_diejuli, number(ui.now_diejuli));
    // Asserted because the next line dereferences the optional. A failed ASSERT leaves this helper
    // but not the test that called it.
    ASSERT_TRUE(pass.fangxiang);
    EXPECT_EQ(*pass.fangxiang, ui.fangxiang_txt.text());
    ASSERT_TRUE(pass.sellge_juli && pass.buyge_juli);
    EXPECT_EQ(*pass.sellge_juli, number(ui.sellge_juli));
    EXPECT_EQ(*pass.buyge_juli, number(ui.buyge_juli));
    // Whether lots are due is checked by the caller. The sell lot stands for both here, so a pass
    // that publishes it must publish the buy lot too.
    if (pass.sellge_chouma) {
      EXPECT_EQ(*pass.sellge_chouma, number(ui.sellge_chouma));
      EXPECT_EQ(*pass.buyge_chouma, number(ui.buyge_chouma));
    }
    if (pass.fantanhuitiao) {
      EXPECT_EQ(*pass.fantanhuitiao, ui.fantanhuitiao_txt.text());
    }
    EXPECT_EQ(pass.context.code, form.code.get());
    EXPECT_EQ(pass.context.chuangkou, "3");
  }
};

using Fields = std::map<std::string, std::string>;

TEST_F(GridPass, PublishesEachPassWholeAndNumbered) {
  form.code = "600000";
  ui.sellge_juli.setText("1.50");
  ui.buyge_juli.setText("-1.5");
  // The cases mix passes with and without lots and label. In the second the ask is 0.5 % above
  // jijia, short of the typed 1.5, so a one-lot strategy has no lot to give; in the last, position
  // 6 lies past the end of the buy row.
  struct Case {
    std::string_view celue;
    long long position;
    const char *ask, *bid;
    bool lots;   // the pass computes lots
    bool label;  // and a label
  } cases[] = {
      {gridmodel::celue_123_123_guding, 3, "10.16", "10.15", true, true},
      {gridmodel::celue_123_123_guding, 3, "10.05", "10.04", false, false},
      {gridmodel::celue_123_321_guding, 4, "9.85", "9.84", true, false},
      {gridmodel::celue_123_321_tongbu, 2, "10.06", "10.05", true, true},
      {gridmodel::celue_123_123_tongbu, 3, "9.93", "9.92", true, true},
      {gridmodel::celue_123_123_tongbu, 6, "9.93", "9.92", false, false},
  };
  // Counting starts from the number already there, so the test does not depend on earlier passes.
  std::uint64_t seq = form.grid_pass.get().seq;
  for (const Case& c : cases) {
    strategy(c.celue);
    set_positions(c.position, c.position);
    quote("10", c.ask, c.bid);
    loop_get_juli_chouma(form);
    const form::GridPassResult pass = form.grid_pass.get();
    // EXPECT_EQ evaluates its arguments once, so the expected number rises by one per case. A pass
    // without a direction is numbered too.
    EXPECT_EQ(pass.seq, ++seq) << c.celue;
    EXPECT_EQ(pass.sellge_chouma.has_value(), c.lots) << c.celue;
    EXPECT_EQ(pass.fantanhuitiao.has_value(), c.label) << c.celue;
    expect_published_as_shown(pass);
  }
  // Typed distances are worked with as read and left as typed.
  EXPECT_EQ(ui.sellge_juli.text(), "0.0");
  strategy(gridmodel::celue_123_123_guding);
  ui.sellge_juli.setText("1.50");
  loop_get_juli_chouma(form);
  EXPECT_EQ(ui.sellge_juli.text(), "1.50");
  EXPECT_EQ(form.grid_pass.get().sellge_juli, 1.5);

  // A pass that stops at its guard or fails publishes nothing.
  quote("10", "", "10.0");
  loop_get_juli_chouma(form);
  quote("abc", "10.0", "10.0");
  EXPECT_THROW(loop_get_juli_chouma(form), base::ValueError);
  // The one step comes from the fixed pass above; the stopped and the failed pass add none.
  EXPECT_EQ(form.grid_pass.get().seq, seq + 1);
}

TEST_F(GridPass, GuardWritesNothing) {
  strategy(gridmodel::celue_123_321_tongbu);
  for (const auto& [jijia, ask, bid] :
       std::vector<std::tuple<const char*, const char*, const char*>>{
           {"10", "10.1", ""}, {"10", "", "10.1"}, {"", "10.1", "10.1"}}) {
    quote(jijia, ask, bid);
    const Fields before = fields();
    // The guard ends the pass with an empty result, not with an exception as an unreadable price
    // does.
    EXPECT_EQ(loop_get_juli_chouma(form), std::nullopt);
    EXPECT_EQ(fields(), before);
  }
}

TEST_F(GridPass, UnknownStrategyWritesOnlyTheCurrentDistances) {
  strategy("other");
  struct Case {
    const char *jijia, *ask, *bid, *up, *die;
  };
  // The ask gives now_upjuli and the bid now_diejuli, in percent of jijia: (10.12 - 10) / 10 is
  // 1.2 % and (10.11 - 10) / 10 is 1.1 %. A jijia of 0 gives 0.0 instead of a division by zero.
  // 9.9999 is 0.001 % below 10, which rounds to zero but keeps its minus sign.
  for (const Case& c :
       {Case{"10", "10.12", "10.11", "1.2", "1.1"}, Case{"10", "9.95", "9.94", "-0.5", "-0.6"},
        Case{"0", "9.95", "9.94", "0.0", "0.0"}, Case{" 10 ", "10", "9.9999", "0.0", "-0.0"}}) {
    quote(c.jijia, c.ask, c.bid);
    EXPECT_EQ(loop_get_juli_chouma(form), std::nullopt);
    Fields expected = {{"now_upjuli", c.up},
                       {"now_diejuli", c.die},
                       {"sellge_juli", "before"},
                       {"buyge_juli", "before"},
                       {"sellge_chouma", "before"},
                       {"buyge_chouma", "before"},
                       {"fantanhuitiao_txt", "before"},
                       {"fangxiang_txt", "before"}};
    EXPECT_EQ(fields(), expected);
  }
}

TEST_F(GridPass, UnreadablePriceFailsBeforeWriting) {
  strategy(gridmodel::celue_123_321_tongbu);
  // A lone blank as the bid is not stopped by the guard; it goes on to be read as a number and
  // fails there.
  for (const auto& [jijia, ask, bid] :
       std::vector<std::tuple<const char*, const char*, const char*>>{
           {"abc", "10.1", "10.0"}, {"10", "1,1", "10.0"}, {"10", "10.1", " "}}) {
    quote(jijia, ask, bid);
    const Fields before = fields();
    EXPECT_THROW(loop_get_juli_chouma(form), base::ValueError);
    EXPECT_EQ(fields(), before);
  }
}

TEST_F(GridPass, FixedDistancesOneLot) {
  strategy(gridmodel::celue_123_123_guding);
  ui.sellge_juli.setText("1.5");
  ui.buyge_juli.setText("-1.5");
  quote("10", "10.16", "10.15");
  // The ask lies 1.6 % above jijia and reaches the sell distance 1.5, so the pass sells. A one-lot
  // strategy shows the lot of its direction in both lot fields.
  EXPECT_EQ(loop_get_juli_chouma(form), "S");
  EXPECT_EQ(fields(), (Fields{{"now_upjuli", "1.6"},
                              {"now_diejuli", "1.5"},
                              {"sellge_juli", "1.5"},
                              {"buyge_juli", "-1.5"},
                              {"sellge_chouma", "100"},
                              {"buyge_chouma", "100"},
                              {"fantanhuitiao_txt", "上涨"},
                              {"fangxiang_txt", "S"}}));
  EXPECT_EQ(form.fangxiang.get(), "S");
  EXPECT_EQ(form.fantanhuitiao.get(), "上涨");

  // Above the middle the sell takes the rebound list's front.
  set_positions(5, 5);
  // The middle of three lots is position 3, so a sell at 5 is labelled as a rebound instead of a
  // rise.
  loop_get_juli_chouma(form);
  EXPECT_EQ(ui.sellge_chouma.text(), "100");
  EXPECT_EQ(ui.fantanhuitiao_txt.text(), "反弹");

  // No direction: the lots and the label keep their texts.
  quote("10", "10.05", "10.04");
  // A new marker is needed, as the passes above have replaced the first one.
  ui.sellge_chouma.setText("kept");
  // The ask at 0.5 stays below 1.5 and the bid at 0.4 stays above -1.5, so neither side is
  // reached.
  EXPECT_EQ(loop_get_juli_chouma(form), "无");
  EXPECT_EQ(ui.sellge_chouma.text(), "kept");
  EXPECT_EQ(ui.fantanhuitiao_txt.text(), "反弹");
  EXPECT_EQ(ui.fangxiang_txt.text(), "无");
  // The current distances are renewed even when there is no direction.
  EXPECT_EQ(ui.now_upjuli.text(), "0.5");
}

TEST_F(GridPass, FixedDistancesThatAreNoNumbersFail) {
  strategy(gridmodel::celue_123_123_guding);
  quote("10", "10.16", "10.15");
  for (const auto& [sell, buy] :
       std::vector<std::pair<const char*, const char*>>{{"", "-1.5"}, {"1.5", "x"}}) {
    ui.sellge_juli.setText(sell);
    ui.buyge_juli.setText(buy);
    // Taken after typing, because the two distances are among the compared fields.
    const Fields before = fields();
    EXPECT_THROW(loop_get_juli_chouma(form), base::ValueError);
    EXPECT_EQ(fields(), before);  // a failed pass shows nothing of itself
  }
}

TEST_F(GridPass, FixedDistancesLevelLots) {
  strategy(gridmodel::celue_123_321_guding);
  ui.sellge_juli.setText("1.5");
  ui.buyge_juli.setText("-1.5");
  // This strategy writes no label, so the marker must still be there after the pass.
  ui.fantanhuitiao_txt.setText("kept");
  set_positions(4, 4);
  quote("10", "9.85", "9.84");
  // The bid lies 1.6 % below jijia, beyond the buy distance -1.5. Level lots differ by side: at
  // position p the sell takes entry p - 1 of the lot row and the buy entry p, so position 4 gives
  // 100 and 200.
  EXPECT_EQ(loop_get_juli_chouma(form), "B");
  EXPECT_EQ(fields(), (Fields{{"now_upjuli", "-1.5"},
                              {"now_diejuli", "-1.6"},
                              {"sellge_juli", "1.5"},
                              {"buyge_juli", "-1.5"},
                              {"sellge_chouma", "100"},
                              {"buyge_chouma", "200"},
                              {"fantanhuitiao_txt", "kept"},
                              {"fangxiang_txt", "B"}}));
}

TEST_F(GridPass, SyncedLevelLots) {
  strategy(gridmodel::celue_123_321_tongbu);
  quote("10", "10.01", "10.0");
  // A synced strategy takes its distances from the rows and writes them into the fields: position
  // 3 gives sell entry 2, 0.4, and buy entry 3, -0.74. The ask at 0.1 and the bid at 0.0 reach
  // neither, yet level lots are shown without a direction.
  EXPECT_EQ(loop_get_juli_chouma(form), "无");
  EXPECT_EQ(fields(), (Fields{{"now_upjuli", "0.1"},
                              {"now_diejuli", "0.0"},
                              {"sellge_juli", "0.4"},
                              {"buyge_juli", "-0.74"},
                              {"sellge_chouma", "100"},
                              {"buyge_chouma", "100"},
                              {"fantanhuitiao_txt", ""},
                              {"fangxiang_txt", "无"}}));
  EXPECT_EQ(form.fangxiang.get(), "无");

  set_positions(2, 2);
  quote("10", "10.06", "10.05");
  // Position 2 uses sell entry 1, 0.55, and buy entry 2, -1.48. The ask at 0.6 reaches 0.55 while
  // the bid at 0.5 does not, so it is the ask that decides a sell.
  EXPECT_EQ(loop_get_juli_chouma(form), "S");
  EXPECT_EQ(fields(), (Fields{{"now_upjuli", "0.6"},
                              {"now_diejuli", "0.5"},
                              {"sellge_juli", "0.55"},
                              {"buyge_juli", "-1.48"},
                              {"sellge_chouma", "200"},
                              {"buyge_chouma", "100"},
                              {"fantanhuitiao_txt", "上涨"},
                              {"fangxiang_txt", "S"}}));
}

TEST_F(GridPass, SyncedOneLot) {
  strategy(gridmodel::celue_123_123_tongbu);
  quote("10", "9.93", "9.92");
  // The bid at -0.8 passes -0.74 while the ask at -0.7 does not, so it is the bid that decides a
  // buy.
  EXPECT_EQ(loop_get_juli_chouma(form), "B");
  EXPECT_EQ(fields(), (Fields{{"now_upjuli", "-0.7"},
                              {"now_diejuli", "-0.8"},
                              {"sellge_juli", "0.4"},
                              {"buyge_juli", "-0.74"},
                              {"sellge_chouma", "100"},
                              {"buyge_chouma", "100"},
                              {"fantanhuitiao_txt", "下跌"},
                              {"fangxiang_txt", "B"}}));
}

TEST_F(GridPass, SyncedPositionOutsideTheGrid) {
  strategy(gridmodel::celue_123_123_tongbu);
  set_positions(6, 6);
  quote("10", "9.93", "9.92");
  // With three lots the rows have entries 0 to 5. Position 6 needs buy entry 6, so both distances
  // become 0.0, although sell entry 5 exists. The bid at -0.8 is below 0.0, yet no direction may
  // follow from these stand-by zeros.
  EXPECT_EQ(loop_get_juli_chouma(form), "无");
  EXPECT_EQ(fields(), (Fields{{"now_upjuli", "-0.7"},
                              {"now_diejuli", "-0.8"},
                              {"sellge_juli", "0.0"},
                              {"buyge_juli", "0.0"},
                              {"sellge_chouma", "before"},
                              {"buyge_chouma", "before"},
                              {"fantanhuitiao_txt", "before"},
                              {"fangxiang_txt", "无"}}));
  // One line is logged for the pass, and the window number in it is the fixture's Tick::chuangkou.
  EXPECT_EQ(log(), std::vector<std::string>{"chouma_data1.loop_quchugezi_juli2,窗口3 索引超出"});
}

TEST_F(GridPass, BuyBeyondTheGridShowsNoLot) {
  strategy(gridmodel::celue_123_123_guding);
  ui.sellge_juli.setText("1.5");
  ui.buyge_juli.setText("-1.5");
  set_positions(6, 6);
  quote("10", "9.85", "9.84");
  // The typed distances do not depend on the position, so the direction is still found. The lot is
  // what lies past the row: it shows as 0 in both fields and leaves a log line instead of an
  // exception.
  EXPECT_EQ(loop_get_juli_chouma(form), "B");
  EXPECT_EQ(ui.buyge_chouma.text(), "0");
  EXPECT_EQ(ui.sellge_chouma.text(), "0");
  EXPECT_EQ(log(), std::vector<std::string>{"chouma_zhongjie.dange_chouma,窗口3 索引超出"});
}

TEST_F(GridPass, GridPositionThatIsNoWholeNumberFails) {
  strategy(gridmodel::celue_123_123_guding);
  ui.sellge_juli.setText("1.5");
  ui.buyge_juli.setText("-1.5");
  ui.buyge1.setText("");
  quote("10", "10.16", "10.15");
  const Fields before = fields();
  // Prices and distances are readable here, so the position is what fails. Not even now_upjuli may
  // have changed by then, which means a pass must read all its inputs before it writes.
  EXPECT_THROW(loop_get_juli_chouma(form), base::ValueError);
  EXPECT_EQ(fields(), before);
}

// Whenever the direction field shows a direction, the fields beside it are those of the pass
// that showed it; while a pass changes them no direction is shown.
TEST_F(GridPass, DirectionIsNeverShownBesideAnotherPassesLots) {
  strategy(gridmodel::celue_123_123_guding);
  ui.sellge_juli.setText("1.5");
  ui.buyge_juli.setText("-1.5");
  std::vector<std::string> seen;
  // Each change of the direction records the fields beside it, which makes the order of the writes
  // visible. The handlers refer to vectors of this test, so the passes must run while those are
  // alive.
  ui.fangxiang_txt.textChanged.connect([&](const std::string& fangxiang) {
    seen.push_back(fangxiang + " " + ui.now_upjuli.text() + " " + ui.sellge_chouma.text() + " " +
                   ui.buyge_chouma.text() + " " + ui.fantanhuitiao_txt.text());
  });
  std::vector<std::string> direction_while_writing;
  // These handlers look from the other side: whenever one of these fields changes, they note the
  // direction shown at that moment.
  for (auto* field : {&ui.now_upjuli, &ui.sellge_chouma, &ui.buyge_chouma}) {
    field->textChanged.connect(
        [&](const std::string&) { direction_while_writing.push_back(ui.fangxiang_txt.text()); });
  }

  set_positions(4, 4);
  quote("10", "10.16", "10.15");
  loop_get_juli_chouma(form);  // "S" above the middle: the rebound list's front
  quote("10", "9.85", "9.84");
  loop_get_juli_chouma(form);  // "B" with the buy lot at position 4
  // Each pass first sets the direction to 无 while the old values still stand, then writes the
  // other fields and shows the new direction last. Writing S or B any earlier would put it beside
  // the lots of the pass before.
  EXPECT_EQ(seen, (std::vector<std::string>{"无 before before before before", "S 1.6 100 100 反弹",
                                            "无 1.6 100 100 反弹", "B -1.5 200 200 下跌"}));
  for (const auto& fangxiang : direction_while_writing) EXPECT_EQ(fangxiang, "无");

  // A pass that changes no field leaves the direction alone.
  seen.clear();
  // Quote and position are unchanged, so the texts come out the same. Resetting the direction
  // regardless would signal a change and put entries into seen.
  loop_get_juli_chouma(form);
  EXPECT_TRUE(seen.empty());
}

}  // namespace
