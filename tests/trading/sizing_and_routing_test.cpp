// Order sizing by the account, the order's price and its client, and the opening-gap first
// trade.
#include "trading/trade2_fristbi.h"
#include "trading/trade3.h"
#include "trading/trade4.h"
#include "trading_fixture.h"

namespace trading_test {
namespace {

using trading::trade3;

// One row of the sizing table. `funds` is used only for A股 and `limit` only for the other markets;
// the one a row does not use stays 0 or empty.
struct SizingCase {
  const char* name;
  const char* market;
  bool buy;
  double funds;       // A股 buy: available cash; sell: sellable shares
  const char* limit;  // 港股/美股: duonum (buy) or kongnum (sell)
  double price;
  long long lot;
  long long sent;    // 0: no order
  const char* line;  // "": no line of the sizing
};

// GoogleTest finds this by the argument's namespace and prints a failing row by its name instead
// of its bytes.
void PrintTo(const SizingCase& c, std::ostream* out) { *out << c.name; }

class Sizing : public TradingTest, public ::testing::WithParamInterface<SizingCase> {};

TEST_P(Sizing, TheLotIsCutToWhatTheAccountAllows) {
  const SizingCase& c = GetParam();
  start_market(c.market);
  if (std::string(c.market) == "A股") {
    if (c.buy) vizezaz().set_cash(c.funds);
    // The holding stays at 1000 whatever the sellable part is, so a sell cut to 250 can only have
    // been cut by the sellable shares.
    if (!c.buy) vizezaz().set_holding("600000", 1000, static_cast<long long>(c.funds));
  } else {
    (c.buy ? form.ui.duonum : form.ui.kongnum).setText(c.limit);
  }
  const std::string code = form.code.get();
  if (c.buy) {
    trade3().bufenqu_buy(c.market, code, c.price, c.lot, "B", form);
  } else {
    trade3().bufenqu_sell(c.market, code, c.price, c.lot, "S", form);
  }
  // The number is looked for right behind 递交, with or without a space, so an expected 300股 cannot
  // pass on a line that says 1300股.
  const std::string sent = std::to_string(c.sent) + "股";
  if (c.sent > 0) {
    EXPECT_TRUE(logged_containing("递交 " + sent) || logged_containing("递交" + sent))
        << testing::PrintToString(log());
  } else {
    EXPECT_FALSE(logged_containing("递交")) << testing::PrintToString(log());
  }
  expect_line(c.line, "trade3.");
}

// A股 buys are cut to whole hundreds: 612.6 / 2.0 pays for 306 shares, so 300 go; 999 / 10.0 pays
// for 99, so none go. 港股 buys are cut to whole shares only: 15310 / 50.0 gives 306. A sell of 300
// with 250 sellable sends the 250, but a sell of 100 with 80 sellable sends nothing, while 50 of
// those 80 go through. With both the lot and the sellable shares at 0, the line expected is the
// one about the sellable shares.
INSTANTIATE_TEST_SUITE_P(
    Table, Sizing,
    ::testing::Values(
        SizingCase{"buy_cut_to_the_cash", "A股", true, 900.0, "", 3.0, 400, 300, ""},
        SizingCase{"buy_within_the_cash", "A股", true, 900.0, "", 3.0, 200, 200, ""},
        SizingCase{"buy_cut_to_whole_lots_300_not_306", "A股", true, 612.6, "", 2.0, 400, 300, ""},
        SizingCase{"buy_of_158_affordable_cut_to_100", "A股", true, 1550.0, "", 9.8, 200, 100, ""},
        SizingCase{"buy_of_exactly_100", "A股", true, 1000.0, "", 10.0, 100, 100, ""},
        SizingCase{"buy_under_100_affordable", "A股", true, 999.0, "", 10.0, 50, 0,
                   "trade3.bufenqu_buy,可买数量为0"},
        SizingCase{"buy_lot_0", "A股", true, 1000.0, "", 10.0, 0, 0,
                   "trade3.bufenqu_buy,筹码不能为0"},
        SizingCase{"buy_price_0", "A股", true, 1000.0, "", 0.0, 100, 0, ""},
        SizingCase{"hk_buy_by_the_long_limit", "港股", true, 0, "10000", 50.0, 300, 200, ""},
        SizingCase{"hk_buy_cut_to_whole_shares", "港股", true, 0, "15310", 50.0, 400, 306, ""},
        SizingCase{"sell_cut_to_the_sellable", "A股", false, 250, "", 10.5, 300, 250, ""},
        SizingCase{"sell_under_100_within_the_sellable", "A股", false, 80, "", 10.5, 50, 50, ""},
        SizingCase{"sell_cut_below_100", "A股", false, 80, "", 10.5, 100, 0,
                   " 代码:600000 价格:10.5 数量:100超出,最大可卖量80"},
        SizingCase{"sell_nothing_sellable", "A股", false, 0, "", 10.5, 0, 0,
                   "trade3.bufenqu_sell,可卖为0"},
        SizingCase{"sell_lot_0", "A股", false, 500, "", 10.5, 0, 0,
                   "trade3.bufenqu_sell,筹码不能为0"},
        SizingCase{"hk_sell_by_the_short_limit", "港股", false, 0, "-10000", 300.2, 300, 300, ""},
        SizingCase{"us_sell_short_limit_0", "美股", false, 0, "0", 300.2, 300, 0,
                   "trade3.bufenqu_sell,可卖为0"}),
    [](const auto& info) { return std::string(info.param.name); });

// With `yifen` checked, the price passed in gives way to the offset price of the order's side: the
// buy passed 9.9 is entered at 9.96. An offset price of 0.0 enters nothing, though the price
// passed in, 10.1, is a usable one.
TEST_F(TradingTest, WithTheOffsetTickedTheOrderGoesAtTheOffsetPriceAndNeverAtZero) {
  start_market("A股");
  form.ui.yifen.setChecked(true);
  form::Tick::duoyifen_b1 = 9.96;
  trading::trade4().trade_buysell(form, "A股", "600000", 200, 9.9, "B");
  auto open = vizezaz().open_orders();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].price, 9.96);
  EXPECT_EQ(form::Tick::shuliang, 200);
  // The buy is removed from the program's record and from the account, so that an order still
  // standing cannot be what holds back the sell.
  form::Tick::zongorder.clear();
  vizezaz().cancel_all();
  form::Tick::duoyifen_s1 = 0.0;
  const auto lines = log().size();
  trading::trade4().trade_buysell(form, "A股", "600000", 200, 10.1, "S");
  EXPECT_TRUE(vizezaz().open_orders().empty());
  // An unchanged line count shows that this refusal is silent.
  EXPECT_EQ(log().size(), lines);
}

// The calls run from refused to accepted on one form, each refusal having its own cause: an empty
// quantity field, a code other than the form's 600000, and a direction that is neither "B" nor
// "S". The last call has nothing wrong and is entered with its full 1200.
TEST_F(TradingTest, RoutingChecksTheFieldsAndTheCodeTheOrderWasDecidedFor) {
  start_market("A股");
  form.ui.shuliang.setText("0");
  trading::trade4().trade_buysell(form, "A股", "600000", 200, 9.9, "B");
  EXPECT_TRUE(logged("trade4,jubin,xianjia,shuliang, ask1,bid1,句柄不能为空"));
  // The field is filled again, so that the next refusal comes from the code alone.
  form.ui.shuliang.setText("300");
  trading::trade4().trade_buysell(form, "A股", "600001", 200, 9.9, "B");
  EXPECT_TRUE(logged("trade4.trade_buysell,窗口1 代码600001已换成600000,不下单"));
  trading::trade4().trade_buysell(form, "A股", "600000", 1200, 9.9, "quanche");
  // No order has been entered up to here, so this covers all three refused calls.
  EXPECT_TRUE(vizezaz().open_orders().empty());
  trading::trade4().trade_buysell(form, "A股", "600000", 1200, 10.0, "B");
  ASSERT_EQ(vizezaz().open_orders().size(), 1u) << testing::PrintToString(log());
  EXPECT_EQ(vizezaz().open_orders()[0].quantity, 1200);
}

// While the code is watched for a failed order's late listing, the order it stands beside is
// cancelled right before the next order goes in; a list that cannot be read then enters
// nothing and puts the code back in doubt. In both clients.
TEST_F(TradingTest, AnOrderGoesInOnlyAfterTheSweepForALateListing) {
  for (const std::string market : {"A股", "港股"}) {
    SCOPED_TRACE(market);
    // Tick is static, so the second market would start with the state the first one left. The
    // window number and the price switch are set after the reset, which could otherwise undo them.
    form::Tick::reset();
    form::Tick::chuangkou = "1";
    form::Tick::xianjia_kaiguan = true;
    const bool a_shares = market == "A股";
    start_market(market);
    auto& account = a_shares ? vizezaz() : huasheng();
    const std::string code = form.code.get();
    const double price = a_shares ? 9.9 : 299.8;
    // Placed straight in the account, past the program's routing, as an order that the program has
    // no record of. It has the code, side, price and quantity of the order sent later, so only its
    // id tells the two apart.
    const auto late = account.place(code, Side::buy, price, 100);
    ASSERT_TRUE(late);
    const auto now = form.platform.clock().now();
    form::Tick::late_listings.watch(code, now + 100, std::nullopt);
    const auto cover = [&](bool on) {
      if (a_shares) {
        sim.vizezaz()->set_order_list_covered(on);
      } else {
        sim.huasheng()->set_order_list_covered(on);
      }
    };
    cover(true);
    trading::trade4().trade_buysell(form, market, code, 100, price, "B");
    // The one open order is the late one: it could not be cancelled, and no second one was placed
    // beside it.
    EXPECT_EQ(account.open_orders().size(), 1u);
    EXPECT_TRUE(form::Tick::zongorder.empty());
    EXPECT_TRUE(form::Tick::in_doubt.of(code));
    cover(false);
    // The doubt from the first attempt is lifted and the watch set anew, so that the second
    // attempt differs in having a list that can be read.
    form::Tick::in_doubt.clear();
    form::Tick::late_listings.watch(code, now + 100, std::nullopt);
    trading::trade4().trade_buysell(form, market, code, 100, price, "B");
    const auto open = account.open_orders();
    ASSERT_EQ(open.size(), 1u);
    // One open order with another id means that the late one was cancelled and the new one
    // entered; the count alone would also fit a late order left standing with nothing entered.
    EXPECT_NE(open[0].id, *late);
    EXPECT_TRUE(form::Tick::zongorder.snapshot());
    account.cancel_all();
  }
}

// One row of the opening-gap table. The numbers are texts because they go into the form's fields
// as a user would type them; `bid` also sets the simulated market's price.
struct FirstTradeCase {
  const char* name;
  int mode;  // index of gaokai_combox: 0 "幅度", 1 "价格"
  const char* up;
  const char* down;
  const char* gaokai;
  const char* dikai;
  const char* net;
  const char* bid;
  Side side;  // the one order expected
  long long quantity;
  const char* line;
};

void PrintTo(const FirstTradeCase& c, std::ostream* out) { *out << c.name; }

class FirstTrade : public TradingTest, public ::testing::WithParamInterface<FirstTradeCase> {};

TEST_P(FirstTrade, AGapFarEnoughOpensThePosition) {
  const FirstTradeCase& c = GetParam();
  start_market("A股");
  auto& ui = form.ui;
  ui.gaokai_combox.setCurrentIndex(c.mode);
  ui.now_upjuli.setText(c.up);
  ui.now_diejuli.setText(c.down);
  ui.gaokai_juli_txt.setText(c.gaokai);
  ui.dikai_juli_txt.setText(c.dikai);
  // The two opening lots differ from each other and from the grid's 200, so the quantity of the
  // order shows which field it was taken from.
  ui.gaokai_chouma_txt.setText("500");
  ui.dikai_chouma_txt.setText("400");
  ui.sellge_chouma.setText("200");
  ui.buyge_chouma.setText("200");
  ui.duokongnum_txt.setText(c.net);
  ui.bid1.setText(c.bid);
  // The market is given the same price as the bid field, so that the two do not contradict each
  // other.
  sim.market().set_path("600000", {std::stod(c.bid)});
  trading::trade2_fristbi().duokong_panduan(form, "A股");
  const auto open = vizezaz().open_orders();
  ASSERT_EQ(open.size(), 1u) << testing::PrintToString(log());
  EXPECT_EQ(open[0].side, c.side);
  EXPECT_EQ(open[0].quantity, c.quantity);
  expect_line(c.line, "不够");
}

// By distance, a rise of 2.5 against 2.38 sells 500, and a rise of exactly 2.38 is already enough.
// By price, the bid of 9.76 meets the lower price of 9.76 and buys 400. In the last row both gaps
// are wide enough, 2.5 against 2.38 and -2.5 against -2, but the net position of -9900 rules out
// the sell, so the buy of 400 is the one order.
INSTANTIATE_TEST_SUITE_P(
    Table, FirstTrade,
    ::testing::Values(FirstTradeCase{"gap_up_by_distance", 0, "2.5", "2.4", "2.38", "-2", "0",
                                     "10.0", Side::sell, 500, "低开幅度不够"},
                      FirstTradeCase{"gap_up_equal_to_the_distance", 0, "2.38", "2.3", "2.38", "-2",
                                     "0", "10.0", Side::sell, 500, "低开幅度不够"},
                      FirstTradeCase{"gap_down_to_the_price", 1, "0", "0", "10.5", "9.76", "0",
                                     "9.76", Side::buy, 400, "高开价格不够"},
                      FirstTradeCase{"short_limit_keeps_the_sell_out", 0, "2.5", "-2.5", "2.38",
                                     "-2", "-9900", "10.0", Side::buy, 400, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TradingTest, AFirstTradeInAnotherModeDoesNothing) {
  start_market("A股");
  // The added entry lands at index 2, behind the two modes at 0 and 1.
  form.ui.gaokai_combox.addItems({"其他"});
  form.ui.gaokai_combox.setCurrentIndex(2);
  // The grid lots are filled in, so that an empty lot field is not the reason why nothing happens.
  for (auto* f : {&form.ui.sellge_chouma, &form.ui.buyge_chouma}) f->setText("200");
  const auto lines = log().size();
  trading::trade2_fristbi().duokong_panduan(form, "A股");
  EXPECT_EQ(log().size(), lines);
  EXPECT_TRUE(vizezaz().open_orders().empty());
}

}  // namespace
}  // namespace trading_test
