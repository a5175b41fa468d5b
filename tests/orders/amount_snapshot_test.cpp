// The A-share entry with an amount snapshot, and the shorter submission check, which nothing
// in the window calls.
#include "orders/xiadan_data1.h"
#include "orders/xiadan_data2.h"
#include "orders_fixture.h"

namespace orders_test {
namespace {

TEST_F(OrdersTest, TheAmountSnapshotEntryIsCountedAndCarriesTheMarketValue) {
  const auto client = start_a_shares();
  const auto& p = client->handles().panels[0];
  orders::xiadan_data1().xiadanbuy_memory(form, "1", p.buy_price, p.buy_quantity, "600000", 9.95,
                                          300, "B");
  EXPECT_EQ(form::Tick::n, 1);
  const auto order = form::Tick::zongorder.snapshot();
  ASSERT_TRUE(order);
  // 1000 shares at 10.0.
  EXPECT_EQ(order->total_before, 10000);
  EXPECT_EQ(vizezaz().open_orders().size(), 1u);
}

TEST_F(OrdersTest, TheShortCheckCancelsOnlyByTheTopButton) {
  const auto client = start_a_shares();
  vizezaz().place("600000", Side::buy, 9.9, 100);
  sim.trace().clear();
  // A figure before that no reading matches.
  orders::xiadan_data2().buy_static2_memory(form, "600000", 9.95, 300, 2985.0, "B", 1.0, 1000);
  EXPECT_EQ(log(), (std::vector<std::string>{
                       "买 递交状态:    递交300股 价格 9.95, 方向 B 买单   递交失败",
                       "买                               买单    递交失败   撤单",
                       "xiadan_data2,窗口1 600000递交未确认,核对委托前不再自动下单"}));
  EXPECT_EQ(messages_to(client->handles().book_cancel, platform::wm_lbuttondown).size(), 1u);
  EXPECT_TRUE(messages_to(client->handles().order_list, platform::wm_lbuttondblclk).empty());
  EXPECT_FALSE(form::Tick::zongorder.snapshot());
  // The order may still be listed: automatic trading sweeps the code's orders first.
  EXPECT_TRUE(form::Tick::in_doubt.of("600000"));
}

TEST_F(OrdersTest, TheShortSellCheckComparesWholeShares) {
  start_a_shares();
  vizezaz().place("600000", Side::sell, 10.05, 100);
  // 1000 sellable before, 900 now: the sell of 100 is proved.
  orders::xiadan_data2().sell_static2_memory(form, "600000", 10.05, 100, 1005.0, "S", 1000.0, 1000);
  ASSERT_TRUE(form::Tick::zongorder.snapshot());
  EXPECT_EQ(log(), std::vector<std::string>{
                       "卖 递交状态:    递交 100股 价格 10.05 方向 S 卖单   递交成功"});
}

}  // namespace
}  // namespace orders_test
