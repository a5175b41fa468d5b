// A grid pass that computed its direction before a fill booking must not show it after the
// booking: the trading loop would trade on a direction of the old base price.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "account/order_data2.h"
#include "gridmodel/celue.h"
#include "gridmodel/grid_fixture.h"
#include "gridmodel/loop_get_juli_chouma.h"

namespace account_test {
namespace {

// Real time: a pass with a grid position outside the rows pauses half a second before it
// writes, long enough to book while it waits.
class BookingRace : public gridtest::GridTest {
 protected:
  BookingRace() : GridTest(platform::sim::SimOptions{}) {}

  bool logged_containing(const std::string& piece) const {
    const auto lines = log();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find(piece) != std::string::npos;
    });
  }
};

TEST_F(BookingRace, APassComputedBeforeTheBookingWritesNothing) {
  // Typed trigger distances of 1 %: a best bid 2 % above the base price signals a sell; the
  // lots are looked up at positions outside the rows ("索引超出" and the pause).
  form.celue = std::string(gridmodel::celue_123_321_guding);
  ui.jijia_txt.setText("10.0");
  ui.ask1.setText("10.21");
  ui.bid1.setText("10.2");
  ui.sellge_juli.setText("1.0");
  ui.buyge_juli.setText("-1.0");
  ui.duokongnum_txt.setText("0");
  set_positions(20, 20);

  auto pass = std::async(std::launch::async, [&] { return gridmodel::loop_get_juli_chouma(form); });
  // Only a pass that never gets there comes near the limit, however loaded the machine.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!logged_containing("索引超出") && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(logged_containing("索引超出"));

  // The sell is filled at the best bid while the pass waits: the base price moves to it and no
  // direction is shown until the next pass.
  form::PendingOrder order;
  order.code = "600000";
  order.price = 10.2;
  order.quantity = 100;
  order.direction = "S";
  ASSERT_TRUE(account::order_data2().sellupdate(form, order, "全部成交"));

  EXPECT_EQ(pass.get(), std::nullopt);
  EXPECT_EQ(ui.fangxiang_txt.text(), "无");
  EXPECT_EQ(ui.jijia_txt.text(), "10.2");
  // The next pass works from the booked base price: no distance to trade on.
  EXPECT_EQ(gridmodel::loop_get_juli_chouma(form), "无");
}

}  // namespace
}  // namespace account_test
