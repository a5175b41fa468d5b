// A-share orders: typed into the order panel, proved by the buyable or sellable figure, and
// published; an order not proved in time is cancelled, or booked when it filled meanwhile.
#include <chrono>
#include <thread>

#include "orders/chedan_zhongjie.h"
#include "orders/xiadan_zhongjie.h"
#include "orders_fixture.h"

namespace orders_test {
namespace {

using orders::xiadan_zhongjie;

struct Order {
  const char* direction;
  double price;
  long long quantity;
  // Seconds from the send to a late acceptance: after the check's last reading (the one begun
  // once 0.7 s of checking had passed for a buy, 0.8 s for a sell, after the pauses of the
  // entry), before the total is read again after the cancel click. The clock runs only in the
  // program's pauses, so the moment is the same on any machine.
  double late_acceptance;
};

void PrintTo(const Order& o, std::ostream* out) { *out << o.direction; }

const Order kBuy{"B", 9.95, 300, 1.285};
const Order kSell{"S", 10.05, 200, 1.3025};

class AShareEntry : public OrdersTest, public ::testing::WithParamInterface<Order> {
 protected:
  void place(const Order& o) {
    if (std::string(o.direction) == "B") {
      xiadan_zhongjie().buy_vizezaz(form, "600000", o.price, o.quantity, "B");
    } else {
      xiadan_zhongjie().sell_vizezaz(form, "600000", o.price, o.quantity, "S");
    }
  }
  std::string status_line(const Order& o, const char* ending) const {
    const bool buy = std::string(o.direction) == "B";
    return std::string(buy ? "买" : "卖") + "递交状态...   窗口1 递交 " +
           std::to_string(o.quantity) + "股 价格 " + (buy ? "9.95" : "10.05") + " 方向 " +
           o.direction + ending;
  }
};

TEST_P(AShareEntry, AnOrderAcceptedInTimeIsPublishedWithTheTotalBefore) {
  const Order o = GetParam();
  start_a_shares();
  vizezaz().set_plan({0.2, {}, 0.0});
  const double start = form.platform.clock().now();
  place(o);
  const auto order = form::Tick::zongorder.snapshot();
  ASSERT_TRUE(order);
  EXPECT_EQ(order->code, "600000");
  EXPECT_EQ(order->price, o.price);
  EXPECT_EQ(order->quantity, o.quantity);
  EXPECT_EQ(order->amount, std::string(o.direction) == "B" ? 2985.0 : 2010.0);
  EXPECT_EQ(order->direction, o.direction);
  EXPECT_GT(order->submit_time, start);
  EXPECT_EQ(order->total_before, 1000);
  const auto open = vizezaz().open_orders();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].price, o.price);
  EXPECT_EQ(open[0].quantity, o.quantity);
  EXPECT_TRUE(logged(status_line(o, "  递交成功")));
}

// The broker never lists the order sent, but the client shows an order of the code like it, as
// when the broker lists it after the check gave up and before the cancels (set up before the
// send, so nothing races the check's limits): the cancels take it, and nothing is left standing
// or pending.
TEST_P(AShareEntry, AnOrderListedBeforeTheCancelsIsCancelled) {
  const Order o = GetParam();
  const auto client = start_a_shares();
  const bool buy = std::string(o.direction) == "B";
  vizezaz().place("600000", buy ? Side::buy : Side::sell, o.price, o.quantity);
  vizezaz().set_plan({std::nullopt, {}, 0.0});
  place(o);
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
  EXPECT_TRUE(vizezaz().open_orders().empty());
  EXPECT_EQ(vizezaz().frozen(), 0.0);
  EXPECT_EQ(vizezaz().sellable("600000"), 1000);
  EXPECT_TRUE(logged(status_line(o, "  递交失败")));
  EXPECT_EQ(messages_to(client->handles().book_cancel, platform::wm_lbuttondown).size(), 1u);
  EXPECT_EQ(form.ui.jijia_txt.text(), "10.0");
}

TEST_P(AShareEntry, AFillBeforeTheCancelIsBookedNotCancelled) {
  const Order o = GetParam();
  const auto client = start_a_shares();
  vizezaz().set_plan({o.late_acceptance, {{0.0, 100.0}}, 0.0});
  place(o);
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
  EXPECT_TRUE(vizezaz().open_orders().empty());
  const bool buy = std::string(o.direction) == "B";
  EXPECT_EQ(vizezaz().total("600000"), buy ? 1300 : 800);
  // The grid moved as for any full fill.
  EXPECT_EQ(form.ui.jijia_txt.text(), buy ? "9.95" : "10.05");
  EXPECT_EQ(form.ui.duokongnum_txt.text(), buy ? "300" : "-200");
  EXPECT_TRUE(logged(buy ? "买递交失败,但是来不及撤单就已经成交"
                         : "卖递交状态:sell递交失败,但是来不及撤单就已经成交"));
  EXPECT_TRUE(messages_to(client->handles().order_list, platform::wm_lbuttondblclk).empty());
}

TEST_P(AShareEntry, AnOrderNeverTakenLeavesNothingStanding) {
  const Order o = GetParam();
  start_a_shares();
  vizezaz().set_plan({std::nullopt, {}, 0.0});
  place(o);
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
  EXPECT_TRUE(vizezaz().open_orders().empty());
  EXPECT_EQ(form.ui.duokongnum_txt.text(), "0");
}

INSTANTIATE_TEST_SUITE_P(BuyAndSell, AShareEntry, ::testing::Values(kBuy, kSell),
                         [](const auto& info) {
                           return std::string(info.param.direction) == "B" ? "Buy" : "Sell";
                         });

TEST_F(OrdersTest, ALateFillABadGridFieldKeepsFromBookingIsHandedToTheFillWatcher) {
  start_a_shares();
  form.ui.duokongnum_txt.setText("x");
  vizezaz().set_plan({kBuy.late_acceptance, {{0.0, 100.0}}, 0.0});
  xiadan_zhongjie().buy_vizezaz(form, "600000", 9.95, 300, "B");
  // Pending with the total before, so the fill is booked once the field is mended.
  const auto order = form::Tick::zongorder.snapshot();
  ASSERT_TRUE(order);
  EXPECT_EQ(order->total_before, 1000);
  EXPECT_EQ(vizezaz().total("600000"), 1300);
  EXPECT_TRUE(logged("买递交失败,但是来不及撤单就已经成交"));
  EXPECT_EQ(form.ui.jijia_txt.text(), "10.0");
}

TEST_F(OrdersTest, AnAShareOrderWhoseTotalBeforeCannotBeReadIsNotEntered) {
  const auto client = start_a_shares();
  form.point_df = base::Table();
  sim.trace().clear();
  xiadan_zhongjie().buy_vizezaz(form, "600000", 9.95, 300, "B");
  EXPECT_TRUE(vizezaz().open_orders().empty());
  EXPECT_TRUE(messages_to(client->handles().panels[0].buy_price, platform::wm_paste).empty());
  EXPECT_TRUE(logged("xiadan_data1.xiadanbuy_click,窗口1 下单前持仓读不出,不下单"));
}

TEST_F(OrdersTest, TheBoxesOfTheDirectionsOperationAreUsed) {
  const auto client = start_a_shares();
  const auto& p = client->handles().panels[0];
  // A sell operation types into the sell boxes whatever direction it is handed.
  sim.trace().clear();
  xiadan_zhongjie().sell_vizezaz(form, "600000", 10.05, 200, "B");
  EXPECT_TRUE(messages_to(p.buy_quantity, platform::wm_paste).empty());
  EXPECT_EQ(messages_to(p.sell_quantity, platform::wm_paste).size(), 1u);
}

}  // namespace
}  // namespace orders_test

namespace orders_test {
namespace {

// Another window covers the order list when a submission fails: its cancels cannot tell
// whether the order stands, so it is tracked as pending, in either client, rather than taken
// for gone.
TEST_F(OrdersTest, AFailedSubmissionWhoseListCannotBeReadIsTracked) {
  for (const bool a_shares : {true, false}) {
    SCOPED_TRACE(a_shares ? "A股" : "港股");
    form::Tick::zongorder.clear();
    form.ui.messbox.clear();
    if (a_shares) {
      start_a_shares()->set_order_list_covered(true);
      vizezaz().set_plan({std::nullopt, {}, 0.0});
      xiadan_zhongjie().buy_vizezaz(form, "600000", 9.95, 300, "B");
    } else {
      start_huasheng()->set_order_list_covered(true);
      huasheng().set_plan({std::nullopt, {}, 0.0});
      xiadan_zhongjie().buy_huasheng(form, "00700", 299.8, 100, "B");
    }
    const std::string code = a_shares ? "600000" : "00700";
    const auto pending = form::Tick::zongorder.snapshot();
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->code, code);
    EXPECT_TRUE(logged("xiadan_data2,窗口1 " + code + "撤单后委托列表读不出,转为待成交跟踪"))
        << testing::PrintToString(log());
  }
}

// The broker takes the order only after the check and never carries out a cancel: the order
// still stands after the failed submission's cancels, so it becomes the pending order, watched
// by the fill watcher and cancelled again at its timeout, never left where nothing sees it.
TEST_F(RealTimeOrders, AnOrderStandingAfterItsFailedSubmissionsCancelsIsTracked) {
  start_a_shares();
  vizezaz().set_plan({1.8, {}, std::nullopt});
  form.ui.bid1.setText("10.0");
  orders::xiadan_zhongjie().buy_vizezaz(form, "600000", 9.95, 300, "B");
  ASSERT_EQ(vizezaz().open_orders().size(), 1u);
  const auto pending = form::Tick::zongorder.snapshot();
  ASSERT_TRUE(pending);
  EXPECT_EQ(pending->quantity, 300);
  EXPECT_EQ(pending->direction, "B");
  EXPECT_TRUE(logged("xiadan_data2,窗口1 600000撤单后委托还在,转为待成交跟踪"))
      << testing::PrintToString(log());
}

// The broker takes the order after the check and fills it at once, while another window
// covers the holdings' figures: whether it filled cannot be read after the cancels, so it
// becomes the pending order, and the fill is booked once the figures can be read again.
TEST_F(RealTimeOrders, AnOrderWhoseTotalCannotBeReadAfterTheCancelsIsTracked) {
  const auto client = start_a_shares();
  vizezaz().set_plan({1.5, {{0.0, 100.0}}, std::nullopt});
  form.ui.bid1.setText("10.0");
  // The total before is read before the send: the figures are covered from the send on.
  std::thread cover([&] {
    while (vizezaz().sent().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    client->set_figures_covered(true);
  });
  orders::xiadan_zhongjie().buy_vizezaz(form, "600000", 9.95, 300, "B");
  cover.join();
  EXPECT_TRUE(logged("xiadan_data2,窗口1 600000撤单后持仓读不出,转为待成交跟踪"))
      << testing::PrintToString(log());
  const auto pending = form::Tick::zongorder.snapshot();
  ASSERT_TRUE(pending);
  EXPECT_EQ(pending->total_before, 1000);
  EXPECT_EQ(pending->quantity, 300);
  EXPECT_EQ(form.ui.jijia_txt.text(), "10.0");
  client->set_figures_covered(false);
  orders::chedan_zhongjie().buychaoshi_t(form, pending, pending->submit_time - 100, 0);
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
  EXPECT_EQ(form.ui.jijia_txt.text(), "9.95");
}

// On a large account the max-buy figure moves by more than an order when the bid ticks
// between its readings, or by just as much: 5,000,000 buys 499,800 at 10.00 and 499,300 at 10.01.
// The buy is proved by the available funds, which no tick moves: one the broker took is proved,
// one it never took is not, whatever the max-buy figure did.
struct TickCase {
  const char* name;
  std::optional<double> accept_after;
  long long quantity;
  bool proved;
};

void PrintTo(const TickCase& c, std::ostream* out) { *out << c.name; }

class BidTick : public RealTimeOrders, public ::testing::WithParamInterface<TickCase> {};

TEST_P(BidTick, ABuyIsProvedByTheFundsNotByTheMaxBuyFigure) {
  const TickCase& c = GetParam();
  start_a_shares();
  vizezaz().set_cash(5'000'000);
  vizezaz().set_plan({c.accept_after, {}, 0.0});
  sim.market().set_path("600000", {10.0, 10.01});
  // The bid ticks once the order is sent, before the check reads the figure again.
  std::thread tick([&] {
    while (vizezaz().sent().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    sim.market().quote("600000");
  });
  xiadan_zhongjie().buy_vizezaz(form, "600000", 10.0, c.quantity, "B");
  tick.join();
  const std::string line = "买递交状态...   窗口1 递交 " + std::to_string(c.quantity) +
                           "股 价格 10.0 方向 B  " + (c.proved ? "递交成功" : "递交失败");
  EXPECT_TRUE(logged(line)) << testing::PrintToString(log());
  const auto pending = form::Tick::zongorder.snapshot();
  EXPECT_EQ(pending.has_value(), c.proved);
  EXPECT_EQ(vizezaz().open_orders().size(), c.proved ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BidTick,
    ::testing::Values(TickCase{"taken_while_the_max_buy_falls_by_more", 0.0, 300, true},
                      TickCase{"never_taken_while_the_max_buy_falls_by_the_quantity", std::nullopt,
                               500, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orders_test
