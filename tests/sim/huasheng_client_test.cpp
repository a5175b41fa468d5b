/*
 * Plays a user at the panels of the simulated Huasheng client and checks what reaches its account
 * and what the panels draw. Mouse messages are sent straight to a panel, while keys go through the
 * global keyboard and reach the panel in front, which is why the fixture activates the first trade
 * panel before each test. An order takes a loaded code, a price and a quantity, then Enter to open
 * the confirmation and further Enters to confirm. The outcome is read from the account's open
 * orders or from the painted text runs.
 */
#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "sim/desktop_fixture.h"

namespace sim_testing {
namespace {

using platform::make_long;
using platform::sim::HuashengClient;
using platform::sim::Side;

class HuashengClientTest : public DesktopTest {
 protected:
  // Cash and holdings are set before the client starts. Without the activation at the end, the
  // keys of key() and type() would not reach the trade panel.
  HuashengClientTest() {
    sim.huasheng_account().set_cash(50000);
    sim.huasheng_account().set_holding("00700", 500, 500);
    client = sim.start_huasheng(2, "港股");
    trade = client->handles().trades.at(0);
    desktop.user_activates(trade);
  }

  // A failed ASSERT returns from this helper alone; the calling test is marked as failed but runs
  // on.
  void send(Handle h, platform::Message m, platform::WParam w, platform::LParam l) {
    ASSERT_TRUE(desktop.send_message(h, m, w, l).has_value());
  }
  void click(int x, int y) {
    send(trade, platform::wm_lbuttondown, platform::mk_lbutton, make_long(x, y));
    send(trade, platform::wm_lbuttonup, platform::mk_lbutton, make_long(x, y));
  }
  // Goes to whichever window is in front, unlike send(), which names its window.
  void key(int vk) {
    sim.keyboard().key_down(vk);
    sim.keyboard().key_up(vk);
  }
  // Selects the field's text and pastes over it.
  void type(int x, int y, const std::string& text) {
    // The double-click goes to the trade panel by handle but the paste goes by keyboard, so the
    // panel must be in front. Control has to stay down around the V, or it would be a plain letter
    // key.
    send(trade, platform::wm_lbuttondblclk, platform::mk_lbutton, make_long(x, y));
    sim.sim_clipboard().set_content(text);
    sim.keyboard().key_down(platform::vk_control);
    key(platform::vk_v);
    sim.keyboard().key_up(platform::vk_control);
  }

  std::shared_ptr<HuashengClient> client;
  Handle trade = 0;
};

TEST_F(HuashengClientTest, PanelsAreTopLevelWindowsOfOneClassAtDistinctPlaces) {
  const auto& h = client->handles();
  for (const Handle panel : {h.position, h.order, h.account, h.trades[0], h.trades[1]}) {
    EXPECT_EQ(desktop.class_name(panel), HuashengClient::kClass);
  }
  EXPECT_EQ(desktop.window_text(h.trades[1]), "panel_trade");
  EXPECT_EQ(desktop.window_text(h.account), "panel_account");
  EXPECT_LT(desktop.window_rect(h.trades[0])->left, desktop.window_rect(h.trades[1])->left);
}

TEST_F(HuashengClientTest, EnterInTheCodeFieldLoadsTheCode) {
  type(112, 82, "00700");
  key(platform::vk_return);
  EXPECT_EQ(client->loaded_code(trade), "00700");
  // Enter means different things by field: in the code field it loads the code and places nothing.
  EXPECT_TRUE(sim.huasheng_account().open_orders().empty());
}

TEST_F(HuashengClientTest, ABuyTakesOneConfirmationAndASellTwo) {
  type(112, 82, "00700");
  key(platform::vk_return);
  // Chooses the buy side; the click at (132, 50) further down chooses sell, as the sides of the
  // two orders show.
  click(50, 50);
  type(112, 165, "350.2");
  type(112, 196, "100");
  send(trade, platform::wm_keydown, platform::vk_return, 0);  // opens the confirmation
  EXPECT_TRUE(sim.huasheng_account().open_orders().empty());
  key(platform::vk_return);  // confirms
  key(platform::vk_return);  // nothing is focused any more: nothing
  ASSERT_EQ(sim.huasheng_account().open_orders().size(), 1u);

  // The code is not typed again: it stays loaded after the buy, and the sell carries it.
  click(132, 50);
  type(112, 165, "360");
  type(112, 196, "200");
  send(trade, platform::wm_keydown, platform::vk_return, 0);
  key(platform::vk_return);
  // Still the buy alone: the first Enter has only passed the sell's first confirmation, and the
  // second one places it.
  EXPECT_EQ(sim.huasheng_account().open_orders().size(), 1u);
  key(platform::vk_return);
  const auto orders = sim.huasheng_account().open_orders();
  ASSERT_EQ(orders.size(), 2u);
  EXPECT_EQ(orders[0].side, Side::buy);
  EXPECT_EQ(orders[0].price, 350.2);
  EXPECT_EQ(orders[0].quantity, 100);
  EXPECT_EQ(orders[1].side, Side::sell);
  EXPECT_EQ(orders[1].code, "00700");
  EXPECT_EQ(orders[1].quantity, 200);
}

TEST_F(HuashengClientTest, AClickDismissesAnOpenConfirmation) {
  type(112, 82, "00700");
  key(platform::vk_return);
  type(112, 165, "350");
  type(112, 196, "100");
  key(platform::vk_return);
  // The click lands in the quantity field, closing the confirmation. Had it stayed open, the next
  // Enter would have placed the order.
  click(112, 196);
  key(platform::vk_return);  // opens it anew
  EXPECT_TRUE(sim.huasheng_account().open_orders().empty());
}

TEST_F(HuashengClientTest, KeysReachThePanelOnlyWhileItIsInFront) {
  type(112, 82, "00700");
  // The code is already pasted, but the Enter now goes to the second panel, so the first one has
  // loaded nothing.
  desktop.user_activates(client->handles().trades[1]);
  key(platform::vk_return);
  EXPECT_EQ(client->loaded_code(trade), "");
}

TEST_F(HuashengClientTest, AClickInTheCancelColumnOfAnOrderRowCancelsIt) {
  auto& account = sim.huasheng_account();
  account.place("00700", Side::buy, 300, 100);
  const auto second = *account.place("00700", Side::sell, 400, 100);
  const Handle order = client->handles().order;
  // The press alone cancels, without a release. At y 66 it hits the first row, which is the buy,
  // so the sell's id is the one left.
  send(order, platform::wm_lbuttondown, platform::mk_lbutton, make_long(345, 66));
  ASSERT_EQ(account.open_orders().size(), 1u);
  EXPECT_EQ(account.open_orders()[0].id, second);
  // Same height but outside the cancel column: the order stays.
  send(order, platform::wm_lbuttondown, platform::mk_lbutton, make_long(100, 66));
  EXPECT_EQ(account.open_orders().size(), 1u);
}

TEST_F(HuashengClientTest, PanelsDrawTheirFiguresAtTheRectanglesTheProgramReads) {
  sim.market().set_path("00700", {350.4});
  type(112, 82, "00700");
  key(platform::vk_return);
  const auto price = sim.painter().paint(trade);
  ASSERT_EQ(price->runs.size(), 1u);
  EXPECT_EQ(price->runs[0].text, "350.40");
  // The run must begin at or right of x 185 and lie fully between y 32 and 58, the area from which
  // the price is read.
  EXPECT_GE(price->runs[0].x, 185);
  EXPECT_GE(price->runs[0].y, 32);
  EXPECT_LE(price->runs[0].y + price->runs[0].pixel_height, 58);

  const auto holdings = sim.painter().paint(client->handles().position);
  ASSERT_EQ(holdings->runs.size(), 3u);
  EXPECT_EQ(holdings->runs[0].text, "00700");
  EXPECT_EQ(holdings->runs[1].text, "500");
  // 2 + 208 = 210 is the left edge of the cell for the share count.
  EXPECT_GE(holdings->runs[1].x, 2 + 208);

  // The buy's amount and the fees the broker freezes with it, 0.13 % and 18; a sell freezes
  // shares, not money.
  sim.huasheng_account().place("00700", Side::buy, 300, 100);
  sim.huasheng_account().place("00700", Side::sell, 310, 100);
  // Paints anew at each call, so a change of the fees shows without another order.
  const auto shown = [&] {
    return sim.painter().paint(client->handles().account)->runs.at(0).text;
  };
  // 300 x 100 = 30,000, plus 0.13 % of it, 39, plus 18 gives 30,057. The sell's 31,000 adds
  // nothing.
  EXPECT_EQ(shown(), "30,057.00");
  EXPECT_EQ(client->frozen_shown(), 30057.0);
  client->set_buy_fees({0.0, 0.0});
  EXPECT_EQ(shown(), "30,000.00");
}

}  // namespace
}  // namespace sim_testing
