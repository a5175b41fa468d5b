// The timeout cancel: the order price's distance behind the market picks the time limit; at
// the limit the code's rows are cancelled and the record the fill watcher handed in is
// released, never a newer one.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "base/number_text.h"
#include "form/limited_lines.h"
#include "orders/chedan_zhongjie.h"
#include "orders/xiadan_zhongjie.h"
#include "orders_fixture.h"

namespace orders_test {
namespace {

using orders::chedan_zhongjie;

form::PendingOrder record(const std::string& code, const std::string& direction, double price,
                          double submit_time) {
  form::PendingOrder order;
  order.code = code;
  order.price = price;
  order.quantity = 300;
  order.amount = 300 * price;
  order.direction = direction;
  order.submit_time = submit_time;
  order.total_before = 1000;
  return order;
}

struct TierCase {
  const char* code;
  const char* dang1;
  const char* dang2;
  const char* dang3;
  const char* tiers;  // "none" when there are none
};

TEST_F(OrdersTest, TiersAreScaledForCodesBeginningWithOneOrFive) {
  const TierCase cases[] = {
      {"510300", "0.02", "0.05", "0.1", "0.2 0.5 1.0"},
      {"159915", "0.021", "0.055", "0.1", "0.21 0.55 1.0"},
      {"600000", "0.02", "0.05", "0.1", "0.02 0.05 0.1"},
      {"000001", "0.03", "0.01", "9", "0.03 0.01 9.0"},
      {"", "0.02", "0.05", "0.1", "none"},
      {"600000", "x", "0.05", "0.1", "none"},
  };
  for (const TierCase& c : cases) {
    form.code = c.code;
    form.ui.dang1.setText(c.dang1);
    form.ui.dang2.setText(c.dang2);
    form.ui.dang3.setText(c.dang3);
    const auto tiers = chedan_zhongjie().shezhi(form);
    const std::string shown = tiers ? base::num_text(tiers->dang1) + " " +
                                          base::num_text(tiers->dang2) + " " +
                                          base::num_text(tiers->dang3)
                                    : "none";
    EXPECT_EQ(shown, c.tiers) << c.code << " " << c.dang1;
  }
  EXPECT_TRUE(logged("chedan_zhongjie,代码为空"));
}

struct ChoiceCase {
  const char* what;
  const char* code;
  const char* dang1;
  const char* dang2;
  const char* direction;
  double price;
  double dengdai;
  const char* limit;  // as the timeout line writes it
};

TEST_F(OrdersTest, TheDistanceBehindTheMarketPicksTheTimeout) {
  // Each order stands in the client and nothing filled, so each cancel finds its row and
  // releases it.
  start_a_shares();
  form.ui.bid1.setText("10.0");
  form.ui.ask1.setText("10.0");
  const ChoiceCase cases[] = {
      {"a buy at the best bid", "600000", "0.02", "0.05", "B", 10.0, 0, "20.0"},
      {"a buy above the best bid", "600000", "0.02", "0.05", "B", 10.01, 0, "20.0"},
      {"a buy in the second range", "600000", "0.02", "0.05", "B", 9.97, 0, "40.0"},
      {"a buy beyond the second tier", "600000", "0.02", "0.05", "B", 9.9, 0, "60.0"},
      {"tiers out of order, inside the first", "600000", "0.03", "0.01", "B", 9.98, 0, "20.0"},
      {"tiers out of order, beyond both", "600000", "0.03", "0.01", "B", 9.95, 0, "60.0"},
      {"a scaled tier", "510300", "0.02", "0.05", "B", 9.9, 0, "20.0"},
      {"a sell in the second range", "600000", "0.02", "0.05", "S", 10.03, 0, "40.0"},
      {"a sell beyond the second tier", "600000", "0.02", "0.05", "S", 10.06, 0, "60.0"},
      {"the fill watcher's wait", "600000", "0.02", "0.05", "B", 10.0, 60, "60.0"},
  };
  for (const ChoiceCase& c : cases) {
    form.code = c.code;
    form.ui.dang1.setText(c.dang1);
    form.ui.dang2.setText(c.dang2);
    form.ui.messbox.clear();
    const double t1 = form.platform.clock().now() - 1000;
    const bool buy = std::string(c.direction) == "B";
    vizezaz().place(c.code, buy ? Side::buy : Side::sell, c.price, 300);
    form::Tick::zongorder.publish(record(c.code, c.direction, c.price, t1));
    const auto order = form::Tick::zongorder.snapshot();
    if (buy) {
      chedan_zhongjie().buychaoshi_t(form, order, t1, c.dengdai);
    } else {
      chedan_zhongjie().sellchaoshi_t(form, order, t1, c.dengdai);
    }
    EXPECT_TRUE(logged_containing(std::string("  超时") + c.limit + "秒 未成交撤单")) << c.what;
    EXPECT_FALSE(form::Tick::zongorder.snapshot()) << c.what;
  }
}

TEST_F(RealTimeOrders, NothingHappensBeforeTheLimit) {
  start_a_shares();
  form.ui.bid1.setText("10.0");
  vizezaz().place("600000", Side::buy, 10.0, 300);
  const double now = form.platform.clock().now();
  form::Tick::zongorder.publish(record("600000", "B", 10.0, now - 19.9));
  chedan_zhongjie().buychaoshi_t(form, form::Tick::zongorder.snapshot(), now - 19.9, 0);
  EXPECT_TRUE(form::Tick::zongorder.snapshot());
  EXPECT_TRUE(log().empty());
  chedan_zhongjie().buychaoshi_t(form, form::Tick::zongorder.snapshot(), now - 20.0, 0);
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
  EXPECT_TRUE(logged("查询订单中...   窗口1 递交 300股 价格 10.0 方向 B  超时20.0秒 未成交撤单"));
}

TEST_F(OrdersTest, ATimeoutCancelNeverReleasesANewerOrder) {
  select_market("A股");
  form.code = "600000";
  form.ui.bid1.setText("10.0");
  const double t1 = form.platform.clock().now() - 1000;
  form::Tick::zongorder.publish(record("600000", "B", 10.0, t1));
  const auto old = form::Tick::zongorder.snapshot();
  // The trading loop placed its next order while the cancel was under way.
  const auto newer = form::Tick::zongorder.publish(record("600000", "S", 10.1, t1 + 999));
  chedan_zhongjie().buychaoshi_t(form, old, t1, 0);
  const auto pending = form::Tick::zongorder.snapshot();
  ASSERT_TRUE(pending);
  EXPECT_EQ(pending->id, newer);
}

TEST_F(OrdersTest, ARecordOfAnotherCodeIsReleasedWithoutACancel) {
  const auto client = start_a_shares();
  form::Tick::zongorder.publish(record("000001", "B", 10.0, 0));
  vizezaz().place("600000", Side::buy, 9.9, 100);
  sim.trace().clear();
  chedan_zhongjie().buychaoshi_t(form, form::Tick::zongorder.snapshot(), 0, 0);
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
  EXPECT_TRUE(logged("chedan_zhongjie,委托代码000001不是当前代码600000,不再跟踪"));
  EXPECT_EQ(vizezaz().open_orders().size(), 1u);
  EXPECT_TRUE(calls().empty());
}

TEST_F(OrdersTest, AnEmptyRecordIsSaidSo) {
  chedan_zhongjie().sellchaoshi_t(form, std::nullopt, 0, 0);
  EXPECT_EQ(log(), std::vector<std::string>{"chedanzhongjie.chesell,order为空"});
}

TEST_F(OrdersTest, AnExpiredAShareOrderIsCancelledInTheClient) {
  start_a_shares();
  form.ui.bid1.setText("10.0");
  orders::xiadan_zhongjie().buy_vizezaz(form, "600000", 9.95, 300, "B");
  const auto order = form::Tick::zongorder.snapshot();
  ASSERT_TRUE(order);
  chedan_zhongjie().buychaoshi_t(form, order, order->submit_time - 100, 0);
  EXPECT_TRUE(vizezaz().open_orders().empty());
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
  EXPECT_EQ(form.ui.duokongnum_txt.text(), "0");
}

// While the rows are cancelled and the total read again the order stays pending, so the trading
// loop never enters its next order beside one that still stands.
TEST_F(OrdersTest, AnExpiringOrderStaysPendingUntilItsCancelHasEnded) {
  start_a_shares();
  vizezaz().set_plan({0.0, {}, 0.5});
  form.ui.bid1.setText("10.0");
  orders::xiadan_zhongjie().buy_vizezaz(form, "600000", 9.95, 300, "B");
  const auto order = form::Tick::zongorder.snapshot();
  ASSERT_TRUE(order);
  std::atomic<bool> ended{false};
  std::thread cancel([&] {
    chedan_zhongjie().buychaoshi_t(form, order, order->submit_time - 100, 0);
    ended = true;
  });
  bool released_while_open = false;
  while (!ended) {
    const bool open = !vizezaz().open_orders().empty();
    if (open && form::Tick::zongorder.empty()) released_while_open = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  cancel.join();
  EXPECT_FALSE(released_while_open);
  EXPECT_TRUE(vizezaz().open_orders().empty());
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
}

// A client that does not answer the cancel's clicks leaves the order standing: it stays pending
// until a later timeout pass has cancelled it.
TEST_F(OrdersTest, AnOrderACancelDidNotReachStaysPending) {
  start_a_shares();
  form.ui.bid1.setText("10.0");
  orders::xiadan_zhongjie().buy_vizezaz(form, "600000", 9.95, 300, "B");
  const auto order = form::Tick::zongorder.snapshot();
  ASSERT_TRUE(order);
  sim.desktop().set_answering(false);
  chedan_zhongjie().buychaoshi_t(form, order, order->submit_time - 100, 0);
  EXPECT_EQ(vizezaz().open_orders().size(), 1u);
  ASSERT_TRUE(form::Tick::zongorder.snapshot());
  EXPECT_EQ(form::Tick::zongorder.snapshot()->id, order->id);
  EXPECT_TRUE(logged("chedan_data1.sellbuy_chaoshi_t,窗口1 600000撤单后委托还在,继续跟踪"));
  sim.desktop().set_answering(true);
  chedan_zhongjie().buychaoshi_t(form, order, order->submit_time - 100, 0);
  EXPECT_TRUE(vizezaz().open_orders().empty());
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
}

TEST_F(OrdersTest, AFillJustBeforeTheTimeoutCancelIsBooked) {
  start_a_shares();
  form.ui.bid1.setText("10.0");
  orders::xiadan_zhongjie().buy_vizezaz(form, "600000", 9.95, 300, "B");
  const auto order = form::Tick::zongorder.snapshot();
  ASSERT_TRUE(order);
  const auto open = vizezaz().open_orders();
  ASSERT_EQ(open.size(), 1u);
  vizezaz().fill(open[0].id, 300);
  chedan_zhongjie().buychaoshi_t(form, order, order->submit_time - 100, 0);
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
  EXPECT_EQ(form.ui.jijia_txt.text(), "9.95");
  EXPECT_EQ(form.ui.duokongnum_txt.text(), "300");
}

// A fill just before the cancel, while the holdings cannot be read: released, the fill would
// never be booked. The order stays pending until a reading shows it.
TEST_F(OrdersTest, AFillTheHoldingsHideAtTheTimeoutCancelStaysPendingUntilRead) {
  const auto client = start_a_shares();
  form.ui.bid1.setText("10.0");
  orders::xiadan_zhongjie().buy_vizezaz(form, "600000", 9.95, 300, "B");
  const auto order = form::Tick::zongorder.snapshot();
  ASSERT_TRUE(order);
  vizezaz().fill(vizezaz().open_orders().at(0).id, 300);
  client->set_figures_covered(true);
  chedan_zhongjie().buychaoshi_t(form, order, order->submit_time - 100, 0);
  ASSERT_TRUE(form::Tick::zongorder.snapshot());
  EXPECT_EQ(form::Tick::zongorder.snapshot()->id, order->id);
  EXPECT_TRUE(logged("chedan_data1.sellbuy_chaoshi_t,窗口1 600000撤单后持仓读不出,继续跟踪"));
  EXPECT_EQ(form.ui.jijia_txt.text(), "10.0");
  client->set_figures_covered(false);
  chedan_zhongjie().buychaoshi_t(form, order, order->submit_time - 100, 0);
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
  EXPECT_EQ(form.ui.jijia_txt.text(), "9.95");
  EXPECT_EQ(form.ui.duokongnum_txt.text(), "300");
}

// A part filled, and the timeout cancel took the rest while the holdings could not be read: on
// the next pass its row has left the list, which is the cancel's doing, not a row misread. The
// part is counted and the order released, with no stop.
TEST_F(OrdersTest, APartWhoseHoldingsHideAtTheTimeoutCancelIsCountedOnceRead) {
  const auto client = start_a_shares();
  form.ui.bid1.setText("10.0");
  orders::xiadan_zhongjie().buy_vizezaz(form, "600000", 9.95, 300, "B");
  const auto order = form::Tick::zongorder.snapshot();
  ASSERT_TRUE(order);
  vizezaz().fill(vizezaz().open_orders().at(0).id, 100);
  client->set_figures_covered(true);
  chedan_zhongjie().buychaoshi_t(form, order, order->submit_time - 100, 0);
  EXPECT_TRUE(vizezaz().open_orders().empty());
  ASSERT_TRUE(form::Tick::zongorder.snapshot());
  client->set_figures_covered(false);
  chedan_zhongjie().buychaoshi_t(form, form::Tick::zongorder.snapshot(), order->submit_time - 100,
                                 0);
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
  EXPECT_EQ(form.ui.duokongnum_txt.text(), "100");
  EXPECT_TRUE(logged_containing("部分成交100股后撤单,净仓计入100股"));
  EXPECT_FALSE(logged_containing("停止自动交易"));
}

// The order list is covered at the timeout cancel: a list that was not read is no empty list,
// so the order that still stands stays pending with one line; the next pass, with the list
// readable again, cancels it and releases it. In both clients.
TEST_F(OrdersTest, AnExpiredOrderWhoseListCannotBeReadStaysPending) {
  for (const bool a_shares : {true, false}) {
    SCOPED_TRACE(a_shares ? "A股" : "港股");
    form::Tick::zongorder.clear();
    form.ui.messbox.clear();
    std::function<void(bool)> cover;
    if (a_shares) {
      const auto client = start_a_shares();
      cover = [client](bool on) { client->set_order_list_covered(on); };
      form.ui.bid1.setText("10.0");
      orders::xiadan_zhongjie().buy_vizezaz(form, "600000", 9.95, 300, "B");
    } else {
      const auto client = start_huasheng();
      cover = [client](bool on) { client->set_order_list_covered(on); };
      form.ui.ask1.setText("300.0");
      orders::xiadan_zhongjie().sell_huasheng(form, "00700", 300.2, 200, "S");
    }
    auto& account = a_shares ? vizezaz() : huasheng();
    const auto order = form::Tick::zongorder.snapshot();
    ASSERT_TRUE(order);
    const auto expire = [&] {
      if (a_shares) {
        chedan_zhongjie().buychaoshi_t(form, order, order->submit_time - 100, 0);
      } else {
        chedan_zhongjie().sellchaoshi_t(form, order, order->submit_time - 100, 0);
      }
    };
    cover(true);
    expire();
    EXPECT_EQ(account.open_orders().size(), 1u);
    ASSERT_TRUE(form::Tick::zongorder.snapshot());
    EXPECT_EQ(form::Tick::zongorder.snapshot()->id, order->id);
    EXPECT_TRUE(logged("chedan_data1.sellbuy_chaoshi_t,窗口1 " + order->code +
                       "撤单后委托列表读不出,继续跟踪"));
    cover(false);
    expire();
    EXPECT_TRUE(account.open_orders().empty());
    EXPECT_FALSE(form::Tick::zongorder.snapshot());
  }
}

// A point table without the order list's row cannot locate the order's rows: the list was not
// read, and the order that still stands stays pending rather than passing for gone.
TEST_F(OrdersTest, AnExpiredOrderWithoutTheOrderListsGeometryStaysPending) {
  start_a_shares();
  form.ui.bid1.setText("10.0");
  orders::xiadan_zhongjie().buy_vizezaz(form, "600000", 9.95, 300, "B");
  const auto order = form::Tick::zongorder.snapshot();
  ASSERT_TRUE(order);
  const base::Table full = form.point_df.get();
  base::Table holdings_only(full.columns());
  for (std::size_t r = 0; r < 2; ++r) holdings_only.add_row(full.row(r));
  form.point_df = holdings_only;
  chedan_zhongjie().buychaoshi_t(form, order, order->submit_time - 100, 0);
  EXPECT_EQ(vizezaz().open_orders().size(), 1u);
  ASSERT_TRUE(form::Tick::zongorder.snapshot());
  EXPECT_EQ(form::Tick::zongorder.snapshot()->id, order->id);
  EXPECT_TRUE(logged("chedan_data1.sellbuy_chaoshi_t,窗口1 600000撤单后委托列表读不出,继续跟踪"));
}

// Inside the fill watcher's limit of repeated lines, each order's timeout cancel is still
// written, however alike two orders are; only its tries on later passes are held back.
TEST_F(OrdersTest, EachOrdersTimeoutCancelIsRecordedItsRetriesAreNot) {
  start_a_shares();
  form.ui.bid1.setText("10.0");
  const std::string cancel =
      "查询订单中...   窗口1 递交 300股 价格 9.95 方向 B  超时40.0秒 未成交撤单";
  const auto cancels = [&] {
    const auto lines = log();
    return std::count(lines.begin(), lines.end(), cancel);
  };
  const form::LimitedLines limited;
  for (int i = 0; i < 2; ++i) {
    orders::xiadan_zhongjie().buy_vizezaz(form, "600000", 9.95, 300, "B");
    const auto order = form::Tick::zongorder.snapshot();
    ASSERT_TRUE(order);
    chedan_zhongjie().buychaoshi_t(form, order, order->submit_time - 100, 0);
    EXPECT_FALSE(form::Tick::zongorder.snapshot());
  }
  EXPECT_EQ(cancels(), 2);
  orders::xiadan_zhongjie().buy_vizezaz(form, "600000", 9.95, 300, "B");
  const auto order = form::Tick::zongorder.snapshot();
  ASSERT_TRUE(order);
  sim.desktop().set_answering(false);
  chedan_zhongjie().buychaoshi_t(form, order, order->submit_time - 100, 0);
  chedan_zhongjie().buychaoshi_t(form, order, order->submit_time - 100, 0);
  EXPECT_EQ(cancels(), 3);
}

TEST_F(OrdersTest, AnExpiredHkOrderIsCancelledInTheOrderPanelWithoutStoppingLoops) {
  start_huasheng();
  form.ui.ask1.setText("300.0");
  form::Tick::zidongjiaoyi = true;
  orders::xiadan_zhongjie().sell_huasheng(form, "00700", 300.2, 200, "S");
  const auto order = form::Tick::zongorder.snapshot();
  ASSERT_TRUE(order);
  chedan_zhongjie().sellchaoshi_t(form, order, order->submit_time - 100, 0);
  EXPECT_TRUE(huasheng().open_orders().empty());
  EXPECT_EQ(huasheng().sellable("00700"), 1000);
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
  EXPECT_TRUE(form::Tick::zidongjiaoyi);
}

}  // namespace
}  // namespace orders_test
