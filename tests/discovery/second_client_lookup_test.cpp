/*
 * Checks the lookup of the second client's panels. A window number is a position, counted from 1,
 * among the trade panels once they are sorted along the axis typed into the form, so moving a
 * panel can change which one a number means. Whatever is not found leaves the form's earlier value
 * in place.
 */
#include <gtest/gtest.h>

#include "discovery/findhwnd.h"
#include "discovery/init.h"
#include "form/tick.h"
#include "sim/desktop_fixture.h"

namespace sim_testing {
namespace {

class SecondClientLookup : public DesktopTest {
 protected:
  void lookup(const std::string& window_number, const std::string& axis = "x") {
    form::Tick::chuangkou = window_number;
    form.ui.trade_xyzhou.setText(axis);
    discovery::init().huasheng_jubin(form);
  }
};

// Sorted along x the panels stand as trades[1], trades[0], trades[2], so window 2 means trades[0].
// The first log line lists them in that sorted order.
TEST_F(SecondClientLookup, StoresThePanelsAndTheTradePanelOfTheWindowNumber) {
  const auto client = sim.start_huasheng(3, "港股");
  const auto& h = client->handles();
  // The second panel stands furthest left, so it comes first along x.
  desktop.move_window(h.trades[1], {10, 900, 370, 1140});
  lookup("2");
  EXPECT_EQ(form.position_huasheng, h.position);
  EXPECT_EQ(form.order_huasheng, h.order);
  EXPECT_EQ(form.panel_account, h.account);
  EXPECT_EQ(form.trade_huasheng, h.trades[0]);
  const std::vector<std::string> expected{
      "交易窗口所有句柄:" + discovery::handle_list_text({h.trades[1], h.trades[0], h.trades[2]}),
      "目前窗口:2句柄:" + std::to_string(h.trades[0])};
  EXPECT_EQ(log(), expected);
}

// After the moves trades[1] comes first on both axes, 300 against 600 and 100 against 900. Only
// the unrecognised "X" keeps the listing order and yields trades[0].
TEST_F(SecondClientLookup, TheAxisChoosesTheOrder) {
  const auto client = sim.start_huasheng(2, "港股");
  const auto& h = client->handles();
  desktop.move_window(h.trades[0], {900, 600, 1260, 840});
  desktop.move_window(h.trades[1], {100, 300, 460, 540});
  lookup("1", "y");
  EXPECT_EQ(form.trade_huasheng, h.trades[1]);
  lookup("1", "X");
  EXPECT_EQ(form.trade_huasheng, h.trades[0]);
  lookup("1", "x");
  EXPECT_EQ(form.trade_huasheng, h.trades[1]);
}

// The marker 777 shows that the field is left alone, not reset to 0. A leading space is accepted
// here, so " 2" selects the second panel.
TEST_F(SecondClientLookup, AWindowNumberWithoutAPanelKeepsTheTradePanel) {
  const auto client = sim.start_huasheng(2, "港股");
  form.trade_huasheng = 777;
  for (const char* number : {"0", "3", "abc", ""}) {
    lookup(number);
    EXPECT_EQ(form.trade_huasheng, 777) << number;
  }
  EXPECT_EQ(form.order_huasheng, client->handles().order);
  EXPECT_TRUE(log().empty());
  lookup(" 2");
  EXPECT_EQ(form.trade_huasheng, client->handles().trades[1]);
}

TEST_F(SecondClientLookup, NothingChangesWithoutTheClient) {
  form.order_huasheng = 555;
  lookup("1");
  EXPECT_EQ(form.order_huasheng, 555);
  EXPECT_EQ(form.trade_huasheng, 0);
  EXPECT_TRUE(log().empty());
}

}  // namespace
}  // namespace sim_testing
