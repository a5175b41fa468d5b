// An order placed on one thread and a cancel by the code's rows, or a manual order with its
// cancels, on another, started together, never interleave their input: each holds the client
// input from its first click to its last.
#include <algorithm>
#include <chrono>
#include <thread>

#include "manual/shou_zhongjie.h"
#include "orders/chedan_data2.h"
#include "orders/xiadan_zhongjie.h"
#include "orders_fixture.h"
#include "support/together.h"

namespace orders_test {
namespace {

using orders::chedan_data2;
using orders::xiadan_zhongjie;
using testing_support::together;

constexpr int kRounds = 3;

// The first and the last index of the calls that `belongs` picks; (-1, -1) when none.
template <typename Pick>
std::pair<long, long> span(const std::vector<Call>& calls, Pick belongs) {
  long first = -1, last = -1;
  for (long i = 0; i < static_cast<long>(calls.size()); ++i) {
    if (!belongs(calls[static_cast<std::size_t>(i)])) continue;
    if (first < 0) first = i;
    last = i;
  }
  return {first, last};
}

void expect_apart(std::pair<long, long> a, std::pair<long, long> b) {
  ASSERT_GE(a.first, 0);
  ASSERT_GE(b.first, 0);
  EXPECT_TRUE(a.second < b.first || b.second < a.first)
      << "[" << a.first << ", " << a.second << "] and [" << b.first << ", " << b.second << "]";
}

bool message_to(const Call& c, Handle window) {
  return (c.kind == Call::Kind::send || c.kind == Call::Kind::post) && c.window == window;
}

TEST_F(OrdersTest, AnAShareOrderAndARowCancelDoNotInterleave) {
  const auto client = start_a_shares();
  const auto& h = client->handles();
  const auto& p = h.panels[0];
  for (int round = 0; round < kRounds; ++round) {
    vizezaz().place("600000", Side::buy, 9.8, 100);
    vizezaz().place("600000", Side::buy, 9.7, 100);
    sim.trace().clear();
    together([&] { xiadan_zhongjie().buy_vizezaz(form, "600000", 9.95, 300, "B"); },
             [&] {
               chedan_data2().clickcode_chedan_t(form, form.weituo_biaoge, "600000", "A股",
                                                 "只撤自身", 0);
             });
    const auto trace = calls();
    const auto entry = span(trace, [&](const Call& c) {
      return message_to(c, p.buy_price) || message_to(c, p.buy_quantity);
    });
    const auto cancel = span(trace, [&](const Call& c) {
      return message_to(c, h.orders_tab) || message_to(c, h.order_list);
    });
    expect_apart(entry, cancel);
    vizezaz().cancel_all();
    form::Tick::zongorder.clear();
  }
}

TEST_F(OrdersTest, AManualOrderWithItsCancelsAndAnOrderDoNotInterleave) {
  const auto client = start_a_shares();
  const auto& h = client->handles();
  const auto& p = h.panels[0];
  form.ui.ask1.setText("10.05");
  form.ui.shuliang.setText("100");
  for (int round = 0; round < kRounds; ++round) {
    vizezaz().place("600000", Side::buy, 9.8, 100);
    sim.trace().clear();
    together([&] { xiadan_zhongjie().buy_vizezaz(form, "600000", 9.95, 300, "B"); },
             [&] { manual::shou_zhongjie().shousell(form, "S"); });
    const auto trace = calls();
    const auto entry = span(trace, [&](const Call& c) {
      return message_to(c, p.buy_price) || message_to(c, p.buy_quantity);
    });
    const auto manual = span(trace, [&](const Call& c) {
      return message_to(c, h.orders_tab) || message_to(c, h.order_list) ||
             message_to(c, p.sell_price) || message_to(c, p.sell_quantity);
    });
    expect_apart(entry, manual);
    // Entered first, the automatic order is cancelled by the manual one's cancels and settled
    // before the manual order goes in: nothing of it stands. Entered last, it stays pending.
    const auto order = form::Tick::zongorder.snapshot();
    const auto open = vizezaz().open_orders();
    const bool standing = std::any_of(open.begin(), open.end(), [](const auto& o) {
      return o.side == Side::buy && o.price == 9.95;
    });
    EXPECT_EQ(standing, order.has_value());
    if (order) {
      EXPECT_EQ(order->direction, "B");
    }
    vizezaz().cancel_all();
    form::Tick::zongorder.clear();
  }
}

// At real time, so the order's typing would fit between two row clicks 0.5 s apart: the order
// is started once the cancel has clicked its first row.
TEST_F(RealTimeOrders, AnHkOrderStartedDuringARowCancelWaitsForIt) {
  const auto client = start_huasheng();
  const auto& h = client->handles();
  huasheng().place("00700", Side::buy, 299.0, 100);
  huasheng().place("00700", Side::buy, 298.0, 100);
  sim.trace().clear();
  const auto cancel_clicked = [&] {
    const auto trace = calls();
    return std::any_of(trace.begin(), trace.end(), [&](const Call& c) {
      return message_to(c, h.order) && c.message == platform::wm_lbuttondown;
    });
  };
  together(
      [&] {
        while (!cancel_clicked()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        xiadan_zhongjie().sell_huasheng(form, "00700", 300.2, 100, "S");
      },
      [&] {
        chedan_data2().chaoshichedan_huasheng3(form, form.order_huasheng, "00700", "港股",
                                               "手工撤单", 0);
      });
  const auto trace = calls();
  // The entry: from its first click in the trade panel to its last global key.
  const long entry_start =
      span(trace, [&](const Call& c) { return message_to(c, h.trades[0]); }).first;
  const long entry_end = span(trace, [&](const Call& c) {
                           return c.kind == Call::Kind::key_up &&
                                  c.wparam == static_cast<platform::WParam>(platform::vk_return);
                         }).second;
  const auto cancel = span(trace, [&](const Call& c) { return message_to(c, h.order); });
  expect_apart({entry_start, entry_end}, cancel);
  EXPECT_TRUE(form::Tick::zongorder.snapshot());
}

}  // namespace
}  // namespace orders_test
