// A trading pass on one grid pass: the input checks, the limits and triggers, one order a pass.
#include <functional>

#include "base/errors.h"
#include "trading/trade1.h"
#include "trading_fixture.h"

namespace trading_test {
namespace {

using trading::trade1;

// One text covers a bad last price, ask, bid, base price, quantity or gap distance, although it
// does not mention the gap fields. A match therefore shows that a check refused the pass but not
// which field did it; only the case name tells that.
const std::string kInputLine = "trade1.jiagepanduan,窗口1 基价,现价,数量,买一,卖一不能为0";

// Each case bends one thing in a setup that would otherwise place an order. The change gets both
// the form and the pass because some inputs are read from form fields and others from the pass.
struct InputCase {
  const char* name;
  std::function<void(form::Form&, form::GridPassResult&)> change;
  std::string line;  // empty: the pass goes on to the limits
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// case type. Without it a failure prints the raw bytes of the struct instead of the case name.
void PrintTo(const InputCase& c, std::ostream* out) { *out << c.name; }

class InputChecks : public TradingTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(InputChecks, AFailingInputWritesItsLineAndPlacesNothing) {
  start_market("A股");
  // This pass would order as it stands: distance 1.1 against a level of 1.0, base 10.0 below the
  // bid of 10.1, lot 300. A missing order can then only come from the changed input.
  auto pass = sell_pass();
  GetParam().change(form, pass);
  trade1().jiagepanduan(form, pass);
  // For a case without a line, the one open order is the proof that the pass got through every
  // input check.
  if (GetParam().line.empty()) {
    EXPECT_EQ(vizezaz().open_orders().size(), 1u);
    return;
  }
  EXPECT_TRUE(logged(GetParam().line)) << testing::PrintToString(log());
  EXPECT_TRUE(vizezaz().open_orders().empty());
}

// Builds a change that writes one form field and leaves the pass alone. The closure keeps the bare
// character pointer, so the text must outlive the test run, as a string literal does.
const auto set = [](form::LineEdit form::Ui::*field, const char* text) {
  return [field, text](form::Form& f, form::GridPassResult&) { (f.ui.*field).setText(text); };
};

// The two gap fields follow different rules: 0 is refused for the upper one but accepted for the
// lower one, while an empty text is refused for both. The quantity must be written as a whole
// number, so "100.0" fails like "0". The name generator feeds test names, which must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, InputChecks,
    ::testing::Values(
        InputCase{"all_hold", [](form::Form&, form::GridPassResult&) {}, ""},
        InputCase{"no_market",
                  [](form::Form&, form::GridPassResult& p) { p.context.quanshang = "0"; },
                  "autotrade.jiagepanduan,窗口1 券商没选择"},
        InputCase{"last_price_0", set(&form::Ui::nowprice_txt, "0"), kInputLine},
        InputCase{"last_price_empty", set(&form::Ui::nowprice_txt, ""), kInputLine},
        InputCase{"last_price_letters", set(&form::Ui::nowprice_txt, "abc"), kInputLine},
        InputCase{"ask_0", [](form::Form&, form::GridPassResult& p) { p.ask1 = 0.0; }, kInputLine},
        InputCase{"bid_0", [](form::Form&, form::GridPassResult& p) { p.bid1 = 0.0; }, kInputLine},
        InputCase{"base_0", [](form::Form&, form::GridPassResult& p) { p.jijia = 0.0; },
                  kInputLine},
        InputCase{"quantity_0", set(&form::Ui::shuliang, "0"), kInputLine},
        InputCase{"quantity_fraction", set(&form::Ui::shuliang, "100.0"), kInputLine},
        InputCase{"gap_up_0", set(&form::Ui::gaokai_juli_txt, "0"), kInputLine},
        InputCase{"gap_up_empty", set(&form::Ui::gaokai_juli_txt, ""), kInputLine},
        InputCase{"gap_down_empty", set(&form::Ui::dikai_juli_txt, ""), kInputLine},
        InputCase{"gap_down_negative", set(&form::Ui::dikai_juli_txt, "-2"), ""},
        InputCase{"gap_down_0", set(&form::Ui::dikai_juli_txt, "0"), ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The net position and both limits are kept as text because they go into form fields, which lets a
// case hold an empty field or a lone minus sign. The short limit is written as a negative number.
struct LimitCase {
  const char* name;
  bool sell_side;  // the pass reaches the sell level, else the buy level
  const char* net;
  const char* kongnum;
  const char* duonum;
  long long lot;
  long long ordered;  // shares of the one order; 0: none
  const char* line;   // "" : no line
};

void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }

class Limits : public TradingTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(Limits, TheNetPositionMovedByTheLotStaysWithinTheLimits) {
  const LimitCase& c = GetParam();
  start_market("A股");
  form.ui.duokongnum_txt.setText(c.net);
  form.ui.kongnum.setText(c.kongnum);
  form.ui.duonum.setText(c.duonum);
  auto pass = c.sell_side ? sell_pass() : buy_pass();
  // Both sides get the same lot, so a case need not care which side it tests. Only one side can
  // trigger: the sell pass has a fall distance of 1.0 against a buy level of -1.0, and the buy
  // pass a rise distance of -1.0 against a sell level of 1.0.
  pass.sellge_chouma = c.lot;
  pass.buyge_chouma = c.lot;
  trade1().jiagepanduan(form, pass);
  const auto open = vizezaz().open_orders();
  if (c.ordered == 0) {
    EXPECT_TRUE(open.empty());
  } else {
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].quantity, c.ordered);
    EXPECT_EQ(open[0].side, c.sell_side ? Side::sell : Side::buy);
    // The form still shows an ask of 10.01 and a bid of 10.0, so these values prove that the order
    // takes its price from the pass: a sell at the pass's ask, a buy at its bid.
    EXPECT_EQ(open[0].price, c.sell_side ? 10.11 : 9.89);
  }
  // With an empty expected line the check is for the bare prefix, so no limit line of either kind
  // may appear. That also covers the cases where an unreadable limit stops the order silently.
  const std::string limit_line = "trade2.unfristbi,窗口1 ";
  expect_line(std::string(c.line).empty() ? "" : limit_line + c.line, limit_line);
}

// The limit itself is still allowed: 0 - 300 = -300 meets a short limit of -300 and orders, while
// against -200 it is beyond and writes the line. The limit is checked even for a lot of 0: 600 + 0
// is over 500, so the line appears although there is nothing to order.
INSTANTIATE_TEST_SUITE_P(
    Table, Limits,
    ::testing::Values(LimitCase{"sell_to_the_short_limit", true, "0", "-300", "10000", 300, 300,
                                ""},
                      LimitCase{"sell_beyond_the_short_limit", true, "0", "-200", "10000", 300, 0,
                                "超出设定的空数量"},
                      LimitCase{"buy_to_the_long_limit", false, "0", "-10000", "500", 500, 500, ""},
                      LimitCase{"buy_beyond_the_long_limit", false, "0", "-10000", "0", 500, 0,
                                "超出设定的多数量"},
                      LimitCase{"net_already_beyond_with_lot_0", false, "600", "-10000", "500", 0,
                                0, "超出设定的多数量"},
                      LimitCase{"short_limit_empty", true, "0", "", "10000", 300, 0, ""},
                      LimitCase{"short_limit_minus_alone", true, "0", "-", "10000", 300, 0, ""},
                      LimitCase{"long_limit_empty", false, "0", "-10000", "", 300, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike an empty limit, which ends the pass quietly, an unreadable net position leaves as an
// exception, and it does so before an order is placed.
TEST_F(TradingTest, ANetPositionThatIsNoWholeNumberFailsThePassNamingTheField) {
  start_market("A股");
  form.ui.duokongnum_txt.setText("1.5");
  EXPECT_THROW(trade1().jiagepanduan(form, sell_pass()), base::ValueError);
  EXPECT_TRUE(vizezaz().open_orders().empty());
}

struct TriggerCase {
  const char* name;
  std::function<void(form::Form&, form::GridPassResult&)> change;
  bool ordered;
};

void PrintTo(const TriggerCase& c, std::ostream* out) { *out << c.name; }

class Triggers : public TradingTest, public ::testing::WithParamInterface<TriggerCase> {};

// The cases change the distances and the base price independently; the pass does not recompute one
// from the other. That lets each condition fail alone while the rest still hold.
TEST_P(Triggers, ALevelReachedOnTheRightSideOfTheBasePriceOrders) {
  start_market("A股");
  auto pass = sell_pass();
  GetParam().change(form, pass);
  trade1().jiagepanduan(form, pass);
  EXPECT_EQ(vizezaz().open_orders().size(), GetParam().ordered ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Triggers,
    ::testing::Values(
        TriggerCase{"distance_equal_to_the_level",
                    [](form::Form&, form::GridPassResult& p) { p.now_upjuli = 1.0; }, true},
        TriggerCase{"distance_short_of_the_level",
                    [](form::Form&, form::GridPassResult& p) { p.now_upjuli = 0.99; }, false},
        TriggerCase{"base_price_equal_to_the_bid",
                    [](form::Form&, form::GridPassResult& p) { p.jijia = p.bid1; }, true},
        TriggerCase{"base_price_above_the_bid",
                    [](form::Form&, form::GridPassResult& p) { p.jijia = 10.2; }, false},
        TriggerCase{
            "price_mode",
            [](form::Form& f, form::GridPassResult&) { f.ui.gaokai_combox.setCurrentIndex(1); },
            false},
        TriggerCase{"no_strategy",
                    [](form::Form& f, form::GridPassResult&) { f.celue = std::string("x"); },
                    false},
        TriggerCase{"lot_0", [](form::Form&, form::GridPassResult& p) { p.sellge_chouma = 0; },
                    false},
        TriggerCase{"no_lots_computed",
                    [](form::Form&, form::GridPassResult& p) { p.sellge_chouma.reset(); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Base price, ask and bid all equal and both levels at 0: both sides would trigger. The sell
// is the pass's one order; the buy side is not evaluated.
TEST_F(TradingTest, APassThatPublishedASellDoesNotGoOnToTheBuySide) {
  start_market("A股");
  auto pass = grid_pass();
  pass.ask1 = pass.bid1 = pass.jijia = 10.0;
  pass.sellge_juli = 0.0;
  pass.buyge_juli = 0.0;
  // Keeps the shown ask equal to the ask in the pass; the fixture had filled it with 10.01.
  form.ui.ask1.setText("10.0");
  trade1().jiagepanduan(form, pass);
  const auto open = vizezaz().open_orders();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].side, Side::sell);
  // The order is still published in the static slot after the pass returns, so code that runs
  // several passes has to clear it in between.
  EXPECT_TRUE(form::Tick::zongorder.snapshot());
}

TEST_F(TradingTest, ASellPastTheMiddleDropsTheFrontReboundLot) {
  start_market("A股");
  form.fantan_chouma = std::vector<long long>{300, 200};
  // The field decides here, not the pass, whose own sell position is 6 in both runs. At 7 the
  // front lot 300 goes and {200} remains; at 6 the list stays as it is.
  form.ui.sellge1.setText("7");  // choumalen is 6
  trade1().jiagepanduan(form, sell_pass());
  EXPECT_EQ(form.fantan_chouma.get(), (std::vector<long long>{200}));
  form.ui.sellge1.setText("6");
  // Removes the order published by the first pass, so that the second one does not start with it
  // still in place.
  form::Tick::zongorder.clear();
  trade1().jiagepanduan(form, sell_pass());
  EXPECT_EQ(form.fantan_chouma.get(), (std::vector<long long>{200}));
}

struct CurrentCase {
  const char* name;
  std::function<void(form::Form&, form::GridPassResult&)> change;
  bool current;
};

void PrintTo(const CurrentCase& c, std::ostream* out) { *out << c.name; }

class Current : public TradingTest, public ::testing::WithParamInterface<CurrentCase> {};

TEST_P(Current, OnlyAFreshPassOfTheSelectedStockAndGridStateIsTradedOn) {
  // The market has to be started before the pass is built, because the pass copies the market, the
  // code and the grid generation from the form at that moment.
  start_market("A股");
  auto pass = grid_pass();
  GetParam().change(form, pass);
  EXPECT_EQ(trade1::current(form, pass), GetParam().current);
}

// A change to the form after the pass was built makes its copied context stale, and one differing
// value is enough: a raised generation rejects the pass even with the same market and code. The
// price loop flag is static, but the fixture's constructor sets it again for each test, so the
// stopped case does not leak into the next.
INSTANTIATE_TEST_SUITE_P(
    Table, Current,
    ::testing::Values(
        CurrentCase{"fresh", [](form::Form&, form::GridPassResult&) {}, true},
        CurrentCase{"none_published_yet", [](form::Form&, form::GridPassResult& p) { p.seq = 0; },
                    false},
        CurrentCase{
            "quote_too_old",
            [](form::Form&, form::GridPassResult& p) { p.time -= trade1::kFreshQuote + 0.5; },
            false},
        CurrentCase{"price_loop_stopped",
                    [](form::Form&, form::GridPassResult&) { form::Tick::xianjia_kaiguan = false; },
                    false},
        CurrentCase{"another_code",
                    [](form::Form& f, form::GridPassResult&) { f.code = std::string("600001"); },
                    false},
        CurrentCase{"another_market",
                    [](form::Form& f, form::GridPassResult&) { f.quanshang = std::string("港股"); },
                    false},
        CurrentCase{"a_fill_booked_since",
                    [](form::Form& f, form::GridPassResult&) { ++f.grid_generation; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trading_test
