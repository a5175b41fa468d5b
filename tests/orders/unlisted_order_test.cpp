// The timeout cancel of an order the client took, whose rows the order list shows blank or as
// another code: the cancel clicks nothing in a list it read whole, so the order is never released
// as gone. It stays pending, its code in doubt, automatic trading stops with one line, and the
// next cancel that finds its row releases it.
#include <algorithm>
#include <vector>

#include "orders/chedan_zhongjie.h"
#include "orders/doubt_sweep.h"
#include "orders/unlisted_start.h"
#include "orders/xiadan_zhongjie.h"
#include "orders_fixture.h"

namespace orders_test {
namespace {

using orders::chedan_zhongjie;

struct Misread {
  const char* what;
  const char* market;
  const char* shown;  // what the order rows' code cells show
  long long filled;   // shares of the order filled before its cancel
  bool stays;         // the order stays pending and trading stops
};

void PrintTo(const Misread& m, std::ostream* out) { *out << m.what; }

const Misread kMisreads[] = {
    {"a_shares_blank_rows", "A股", "", 0, true},
    {"a_shares_rows_of_another_code", "A股", "600001", 0, true},
    {"a_shares_part_filled", "A股", "", 100, true},
    {"a_shares_filled_whole", "A股", "", 300, false},
    {"hong_kong_blank_rows", "港股", "", 0, true},
    {"hong_kong_rows_of_another_code", "港股", "00701", 0, true},
    {"hong_kong_part_filled", "港股", "", 100, true},
    {"hong_kong_filled_whole", "港股", "", 300, false},
};

class UnlistedOrder : public OrdersTest, public ::testing::WithParamInterface<Misread> {
 protected:
  bool a_shares() const { return std::string(GetParam().market) == "A股"; }
  platform::sim::SimAccount& account() { return a_shares() ? vizezaz() : huasheng(); }
  std::string code() const { return a_shares() ? "600000" : "00700"; }

  // A buy of 300 the client takes and lists, with automatic trading running.
  void enter_a_buy() {
    if (a_shares()) {
      const auto client = start_a_shares();
      show = [client](std::optional<std::string> s) { client->set_order_codes_shown(s); };
      form.ui.bid1.setText("10.0");
      orders::xiadan_zhongjie().buy_vizezaz(form, "600000", 9.95, 300, "B");
    } else {
      const auto client = start_huasheng();
      show = [client](std::optional<std::string> s) { client->set_order_codes_shown(s); };
      form.ui.bid1.setText("300.0");
      orders::xiadan_zhongjie().buy_huasheng(form, "00700", 299.8, 300, "B");
    }
    order = form::Tick::zongorder.snapshot();
    ASSERT_TRUE(order);
    ASSERT_TRUE(order->proved);
    form::Tick::zidongjiaoyi = true;
    form.ui.autotrade_btn.setText("自动中...");
  }
  void expire() { chedan_zhongjie().buychaoshi_t(form, order, order->submit_time - 100, 0); }
  long long stop_lines() const {
    const std::string stop =
        "窗口1 " + code() + "未成交的委托在委托列表中找不到,停止自动交易,请核对委托框坐标";
    const auto lines = log();
    return std::count(lines.begin(), lines.end(), stop);
  }

  std::function<void(std::optional<std::string>)> show;
  std::optional<form::PendingOrder> order;
};

TEST_P(UnlistedOrder, StaysPendingAndStopsTradingUntilItsRowIsFound) {
  const Misread m = GetParam();
  enter_a_buy();
  if (m.filled > 0) account().fill(account().open_orders().at(0).id, m.filled);
  show(m.shown);
  expire();
  if (!m.stays) {
    // A fill of the whole shows in the total: booked, nothing disagrees.
    EXPECT_FALSE(form::Tick::zongorder.snapshot());
    EXPECT_EQ(form.ui.duokongnum_txt.text(), "300");
    EXPECT_EQ(stop_lines(), 0);
    EXPECT_TRUE(form::Tick::zidongjiaoyi);
    return;
  }
  EXPECT_EQ(account().open_orders().size(), 1u);
  const auto pending = form::Tick::zongorder.snapshot();
  ASSERT_TRUE(pending);
  EXPECT_EQ(pending->id, order->id);
  EXPECT_TRUE(form::Tick::in_doubt.of(code()));
  EXPECT_FALSE(form::Tick::zidongjiaoyi);
  EXPECT_EQ(form.ui.autotrade_btn.text(), "自动交易");
  EXPECT_EQ(stop_lines(), 1);

  // The watcher's cancel goes on looking for it; the trader was told once.
  expire();
  EXPECT_EQ(account().open_orders().size(), 1u);
  ASSERT_TRUE(form::Tick::zongorder.snapshot());
  EXPECT_EQ(stop_lines(), 1);

  // Read right again, its row is cancelled and the order released.
  show(std::nullopt);
  expire();
  EXPECT_TRUE(account().open_orders().empty());
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
  EXPECT_EQ(stop_lines(), 1);
  // What filled before the cancel took the rest is what the grid's order traded.
  EXPECT_EQ(form.ui.duokongnum_txt.text(), std::to_string(m.filled));
}

// The trader, told to check the list, starts automatic trading again. The start sweeps the code
// first: once the list reads right, the order's row is cancelled and the start goes on; while it
// still misreads, the order stays pending and the start is refused with the same line, however
// often the trader clicks, so no second order goes in beside it.
class KeptPending : public UnlistedOrder {
 protected:
  void stop_on_a_misread_list() {
    const Misread m = GetParam();
    enter_a_buy();
    if (m.filled > 0) account().fill(account().open_orders().at(0).id, m.filled);
    show(m.shown);
    expire();
    ASSERT_TRUE(form::Tick::zongorder.snapshot());
    ASSERT_EQ(stop_lines(), 1);
  }
};

// The order's sweep takes it over once it is known to have been more than a misread row.
void expect_handed_to_the_sweep(const form::PendingOrder& order) {
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
  EXPECT_TRUE(form::Tick::in_doubt.of(order.code));
  const auto watch = form::Tick::late_listings.of(order.code);
  ASSERT_TRUE(watch && watch->orders.size() == 1);
  EXPECT_EQ(watch->orders[0].order.id, order.id);
}

// A total moved by a part filled changes nothing: the rest may stand where its row is misread.
TEST_P(KeptPending, RefusesEveryStartWhileTheListStillMisreads) {
  stop_on_a_misread_list();
  for (long start = 1; start <= 3; ++start) {
    EXPECT_FALSE(orders::sweep_unlisted_at_start(form));
    const auto pending = form::Tick::zongorder.snapshot();
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->id, order->id);
    EXPECT_EQ(account().open_orders().size(), 1u);
    EXPECT_EQ(stop_lines(), 1 + start);
  }
  EXPECT_TRUE(form::Tick::in_doubt.of(code()));
}

TEST_P(KeptPending, CancelsTheOrderAtAStartOnceTheListReadsRight) {
  stop_on_a_misread_list();
  show(std::nullopt);
  EXPECT_TRUE(orders::sweep_unlisted_at_start(form));
  EXPECT_TRUE(account().open_orders().empty());
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
  EXPECT_EQ(stop_lines(), 1);
}

// The trader, told the list does not show the order, looks at the client and cancels the code's
// orders by hand: a list read whole without its row gives the order over to its code's sweep,
// which books it if it filled.
TEST_P(KeptPending, GoesToTheSweepWhenTheTraderCancelsTheCodeByHand) {
  stop_on_a_misread_list();
  chedan_zhongjie().clickcode_dijiaoshibai(form, "S", "只撤自身", chedan_zhongjie::pending_id());
  expect_handed_to_the_sweep(*order);
}

// A whole fill after the stop shows in the total: the start goes on, and the order stays pending
// for the fill watcher to book, so it is booked once.
TEST_P(KeptPending, LeavesAWholeFillAtAStartToTheFillWatcher) {
  stop_on_a_misread_list();
  const auto open = account().open_orders().at(0);
  account().fill(open.id, open.quantity);
  EXPECT_TRUE(orders::sweep_unlisted_at_start(form));
  const auto pending = form::Tick::zongorder.snapshot();
  ASSERT_TRUE(pending);
  EXPECT_EQ(pending->id, order->id);
  EXPECT_EQ(form.ui.duokongnum_txt.text(), "0");
  EXPECT_EQ(stop_lines(), 1);
}

// An order pending for any other reason stays pending at a start: the fill watcher books or
// cancels it.
TEST_F(OrdersTest, AnOrderTheListShowedStaysPendingWhenTradingStartsAgain) {
  start_a_shares();
  form.ui.bid1.setText("10.0");
  orders::xiadan_zhongjie().buy_vizezaz(form, "600000", 9.95, 300, "B");
  const auto order = form::Tick::zongorder.snapshot();
  ASSERT_TRUE(order);
  EXPECT_TRUE(orders::sweep_unlisted_at_start(form));
  ASSERT_TRUE(form::Tick::zongorder.snapshot());
  EXPECT_EQ(form::Tick::zongorder.snapshot()->id, order->id);
  EXPECT_FALSE(form::Tick::in_doubt.of("600000"));
}

std::string misread_name(const ::testing::TestParamInfo<Misread>& info) { return info.param.what; }

INSTANTIATE_TEST_SUITE_P(Rows, UnlistedOrder, ::testing::ValuesIn(kMisreads), misread_name);

std::vector<Misread> kept_pending() {
  std::vector<Misread> kept;
  for (const Misread& m : kMisreads) {
    if (m.stays) kept.push_back(m);
  }
  return kept;
}

INSTANTIATE_TEST_SUITE_P(Rows, KeptPending, ::testing::ValuesIn(kept_pending()), misread_name);

// An order whose submission was not proved but is watched (its list or total could not be read
// after the check) is not known to stand: a timeout cancel that finds no row releases it as
// before, and its code is in doubt, the order to be booked, while it may still be listed late.
TEST_F(OrdersTest, AnUnprovedOrderThatIsNotListedIsReleasedIntoDoubt) {
  start_a_shares();
  form.ui.bid1.setText("10.0");
  form::PendingOrder unproved;
  unproved.code = "600000";
  unproved.price = 9.95;
  unproved.quantity = 300;
  unproved.direction = "B";
  unproved.submit_time = form.platform.clock().now() - 100;
  unproved.total_before = 1000;
  form::Tick::zidongjiaoyi = true;
  form::Tick::zongorder.keep_tracked(unproved);
  const auto order = form::Tick::zongorder.snapshot();
  ASSERT_TRUE(order);
  EXPECT_FALSE(order->proved);
  chedan_zhongjie().buychaoshi_t(form, order, order->submit_time, 0);
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
  EXPECT_TRUE(form::Tick::zidongjiaoyi);
  EXPECT_TRUE(form::Tick::in_doubt.of("600000"));
  const auto watch = form::Tick::late_listings.of("600000");
  ASSERT_TRUE(watch && watch->orders.size() == 1);
  EXPECT_EQ(watch->orders[0].order.quantity, 300);
  EXPECT_EQ(watch->orders[0].listing_until, unproved.submit_time + orders::kListingWindow);
}

}  // namespace
}  // namespace orders_test
