// HK/US orders: typed into the trade panel, confirmed by the frozen funds (a buy) or the
// sellable shares (a sell) within 1 s; an order not confirmed is cancelled, not left standing,
// and a part it filled before the cancel took its rest is counted.
#include <chrono>
#include <thread>

#include "base/number_text.h"
#include "orders/chedan_zhongjie.h"
#include "orders/xiadan_zhongjie.h"
#include "orders_fixture.h"

namespace orders_test {
namespace {

using orders::xiadan_zhongjie;

TEST_F(OrdersTest, AnHkBuyIsConfirmedByTheFrozenFunds) {
  start_huasheng();
  xiadan_zhongjie().buy_huasheng(form, "00700", 299.8, 100, "B");
  const auto order = form::Tick::zongorder.snapshot();
  ASSERT_TRUE(order);
  EXPECT_EQ(order->price, 299.8);
  EXPECT_EQ(order->quantity, 100);
  EXPECT_EQ(order->amount, 29980.0);
  EXPECT_EQ(order->direction, "B");
  // The total before travels with the record like an A-share record's.
  EXPECT_EQ(order->total_before, 1000);
  EXPECT_EQ(form.ui.dicang_txt.text(), "1000");
  EXPECT_EQ(form::Tick::n, 1);
  EXPECT_EQ(huasheng().frozen(), 29980.0);
  EXPECT_TRUE(logged("窗口1 ,第1次buy"));
  // The broker freezes the fees with the amount: 29,980 × 0.13 % + 18.
  EXPECT_TRUE(
      logged("xiadan_data2.buy_huasheng3,窗口1 "
             "前冻结0.0,后冻结30036.97,递交100股,价格:299.8,第1B递交成功"));
}

TEST_F(OrdersTest, AnHkSellIsConfirmedByTheSellableShares) {
  start_huasheng();
  xiadan_zhongjie().sell_huasheng(form, "00700", 300.2, 200, "S");
  const auto order = form::Tick::zongorder.snapshot();
  ASSERT_TRUE(order);
  EXPECT_EQ(order->direction, "S");
  EXPECT_EQ(order->total_before, 1000);
  EXPECT_EQ(huasheng().sellable("00700"), 800);
  EXPECT_TRUE(logged(
      "xiadan_data2.sell_huasheng3,窗口1前可用1000,后可用800,递交200股,价格:300.2,第1次S递交成功"));
}

TEST_F(RealTimeOrders, AnUnconfirmedHkOrderIsCancelledAndNotLeftStanding) {
  const auto client = start_huasheng();
  // Taken after the confirmation gave up, before the cancel looks.
  huasheng().set_plan({1.8, {}, 0.0});
  xiadan_zhongjie().buy_huasheng(form, "00700", 299.8, 100, "B");
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
  EXPECT_TRUE(huasheng().open_orders().empty());
  EXPECT_EQ(huasheng().frozen(), 0.0);
  EXPECT_TRUE(logged_containing("第1B递交失败"));
  EXPECT_TRUE(logged("chedan_data2.clickcodechedan2,买递交失败,撤单"));
  // The loops were left running: this cancel stops nothing.
  EXPECT_EQ(messages_to(client->handles().order, platform::wm_lbuttondown).size(), 1u);
}

TEST_F(RealTimeOrders, AnHkBuyFilledBeforeItsCancelIsBooked) {
  start_huasheng();
  huasheng().set_plan({1.8, {{0.0, 100.0}}, 0.0});
  xiadan_zhongjie().buy_huasheng(form, "00700", 299.8, 100, "B");
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
  EXPECT_EQ(huasheng().total("00700"), 1100);
  EXPECT_EQ(form.ui.jijia_txt.text(), "299.8");
  EXPECT_EQ(form.ui.duokongnum_txt.text(), "100");
}

// 30 of a sell fill at once while another window covers the figures: its check cannot read the
// sellable shares, its cancel takes the rest, and the total after it cannot be read either, so
// the order is tracked. At its timeout the list shows no row of it (the rest is gone) and the
// total shows the part: the part is counted, as the rest was cancelled before.
TEST_F(RealTimeOrders, AnHkPartWhoseRestTheFailedChecksCancelTookIsCountedAtTheTimeout) {
  const auto client = start_huasheng();
  huasheng().set_plan({0.0, {{0.0, 30.0}}, 0.0});
  form.ui.duokongnum_txt.setText("0");
  form.ui.ask1.setText("300.2");
  form.ui.bid1.setText("300.0");
  // The sellable shares before are read before the send: the figures are covered from it on.
  std::thread cover([&] {
    while (huasheng().sent().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    client->set_figures_covered(true);
  });
  xiadan_zhongjie().sell_huasheng(form, "00700", 300.2, 100, "S");
  cover.join();
  EXPECT_TRUE(logged("xiadan_data2,窗口1 00700撤单后持仓读不出,转为待成交跟踪"))
      << testing::PrintToString(log());
  EXPECT_TRUE(huasheng().open_orders().empty());
  const auto pending = form::Tick::zongorder.snapshot();
  ASSERT_TRUE(pending);
  client->set_figures_covered(false);
  orders::chedan_zhongjie().sellchaoshi_t(form, pending, pending->submit_time - 100, 0);
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
  EXPECT_EQ(huasheng().total("00700"), 970);
  EXPECT_EQ(form.ui.duokongnum_txt.text(), "-30") << testing::PrintToString(log());
  EXPECT_TRUE(logged_containing("部分成交30股后撤单,净仓计入30股"));
}

TEST_F(OrdersTest, AnHkSellOfACodeNotHeldEntersNothing) {
  start_huasheng("00700", 0);
  xiadan_zhongjie().sell_huasheng(form, "00700", 300.2, 200, "S");
  EXPECT_EQ(form::Tick::n, 0);
  EXPECT_TRUE(huasheng().open_orders().empty());
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
}

TEST_F(OrdersTest, AnHkBuyWithoutTheFrozenFundsBeforeEntersNothing) {
  start_huasheng();
  form.panel_account = 0;
  xiadan_zhongjie().buy_huasheng(form, "00700", 299.8, 100, "B");
  EXPECT_EQ(form::Tick::n, 0);
  EXPECT_TRUE(huasheng().open_orders().empty());
  EXPECT_TRUE(logged("xiadan_data1.buy_huasheng2,窗口1 下单前持仓或冻结资金读不出,不下单"));
}

TEST_F(OrdersTest, AUsBuyIsConfirmedToo) {
  start_huasheng("BILI", 50, "美股");
  xiadan_zhongjie().buy_huasheng(form, "BILI", 20.5, 10, "B");
  const auto order = form::Tick::zongorder.snapshot();
  ASSERT_TRUE(order);
  EXPECT_EQ(order->total_before, 50);
  EXPECT_EQ(huasheng().open_orders().size(), 1u);
}

// A buy of 100 in each market while another order of the account moves the frozen funds
// during its check.
struct OtherOrder {
  const char* market;
  const char* code;
  double price;
  double other_price;
};

class FrozenFundsWitness : public OrdersTest, public ::testing::WithParamInterface<OtherOrder> {
 protected:
  void SetUp() override {
    start_huasheng(GetParam().code, 1000, GetParam().market);
    huasheng().set_cash(10000000);
  }
  // Another order of the code, sent before the buy under `plan`: the broker takes or fills it
  // 0.4 s after, while the buy is typed, before its check reads the frozen funds.
  void other_order(platform::sim::BrokerPlan plan, long long quantity) {
    huasheng().set_plan(std::move(plan));
    huasheng().submit(GetParam().code, Side::buy, GetParam().other_price, quantity);
  }
  void buy() { xiadan_zhongjie().buy_huasheng(form, GetParam().code, GetParam().price, 100, "B"); }
};

// The other order fills: the frozen funds fall by its amount. That proved a buy the broker
// never took ("前冻结29756.61,后冻结0.0,…递交成功").
TEST_P(FrozenFundsWitness, AFallProvesNothing) {
  other_order({0.0, {{0.4, 100.0}}, 0.0}, 100);
  huasheng().set_plan({std::nullopt, {}, 0.0});
  buy();
  EXPECT_TRUE(logged_containing("后冻结0.0,递交100股"));
  EXPECT_TRUE(logged_containing("第1B递交失败"));
  EXPECT_FALSE(logged_containing("递交成功"));
}

// The other order is taken during the check: the frozen funds rise by it and the buy together,
// far beyond the buy's amount and fees. The buy is not proved, the code's rows are cancelled at
// once and automatic trading stops, saying why.
TEST_P(FrozenFundsWitness, ARiseBeyondTheAmountAndItsFeesCancelsAndStops) {
  form::Tick::zidongjiaoyi = true;
  other_order({0.4, {}, 0.0}, 300);
  huasheng().set_plan({0.0, {}, 0.0});
  buy();
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
  EXPECT_FALSE(form::Tick::zidongjiaoyi);
  EXPECT_TRUE(huasheng().open_orders().empty());
  EXPECT_TRUE(logged_containing("第1B递交失败"));
  const std::string amount = base::num_text(GetParam().price * 100);
  EXPECT_TRUE(logged_containing(std::string("窗口1 ") + GetParam().code + "冻结资金增加"));
  EXPECT_TRUE(logged_containing(",超出委托金额" + amount + ",撤单并停止自动交易,请核对委托"));
}

// The other order is cancelled during the check while the buy is taken: the frozen funds rise by
// less than the buy's amount. Only a rise of at least the amount proves it.
TEST_P(FrozenFundsWitness, ARiseBelowTheAmountProvesNothing) {
  other_order({0.0, {}, 0.4}, 100);
  huasheng().cancel(huasheng().open_orders().front().id);
  huasheng().set_plan({0.0, {}, 0.0});
  buy();
  EXPECT_TRUE(logged_containing("第1B递交失败"));
  EXPECT_FALSE(logged_containing("递交成功"));
}

// The broker takes the buy and the market fills 30 of it before its check reads: the frozen
// funds rose by the rest's amount and fees alone, the total by the 30. That proves the buy
// where nothing stood frozen before its keys.
TEST_P(FrozenFundsWitness, ARiseByTheRestOfABuyPartFilledAtOnceProvesIt) {
  huasheng().set_plan({0.0, {{0.0, 30.0}}, 0.0});
  buy();
  EXPECT_TRUE(form::Tick::zongorder.snapshot());
  EXPECT_TRUE(logged_containing("第1B递交成功"));
  EXPECT_TRUE(logged_containing("持仓已增加30股,冻结资金增加为余下70股的金额"));
}

// Beside the trader's buy of the code, a part of that buy filled would leave the same rise and
// total: nothing proves the buy.
TEST_P(FrozenFundsWitness, ARiseByTheRestBesideAnotherBuyProvesNothing) {
  other_order({0.0, {}, 0.0}, 100);
  huasheng().set_plan({0.0, {{0.0, 30.0}}, 0.0});
  buy();
  EXPECT_TRUE(logged_containing("第1B递交失败"));
  EXPECT_FALSE(logged_containing("递交成功"));
}

INSTANTIATE_TEST_SUITE_P(BothMarkets, FrozenFundsWitness,
                         ::testing::Values(OtherOrder{"港股", "00700", 298.2, 297.0},
                                           OtherOrder{"美股", "BILI", 1233.21, 1232.0}));

}  // namespace
}  // namespace orders_test
