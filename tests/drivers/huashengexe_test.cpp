/*
 * Runs the order entry of drivers::huashengexe against a simulated desktop and client, and checks
 * it from two sides: the exact order of messages, key presses, clipboard writes and sleeps, and
 * the orders that end up in the simulated account. The add_ helpers append the expected calls of
 * one gesture, and order_entry strings them into a whole buy or sell. Calls and log lines pile up
 * during a test, so a test that compares them after a second step clears the trace or the message
 * box first. A code has to be loaded into the panel before an order can be placed there.
 */
#include "drivers/huashengexe.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "sim/desktop_fixture.h"

namespace sim_testing {
namespace {

using drivers::huashengexe;
using platform::make_long;
using platform::mk_lbutton;
using platform::vk_back;
using platform::vk_control;
using platform::vk_return;
using platform::vk_v;
using platform::wa_active;
using platform::wm_activate;
using platform::wm_keydown;
using platform::wm_keyup;
using platform::wm_lbuttondblclk;
using platform::wm_lbuttondown;
using platform::wm_lbuttonup;
using platform::sim::Side;

void add_click(std::vector<Call>& out, Handle h, int x, int y) {
  out.push_back(Call::send(h, wm_lbuttondown, mk_lbutton, make_long(x, y)));
  out.push_back(Call::send(h, wm_lbuttonup, mk_lbutton, make_long(x, y)));
}
// A double-click is expected as one message, with no down and up pair beside it. The lists are
// compared whole, so an extra pair from the driver would fail the test.
void add_double_click(std::vector<Call>& out, Handle h, int x, int y) {
  out.push_back(Call::send(h, wm_lbuttondblclk, mk_lbutton, make_long(x, y)));
}
void add_press(std::vector<Call>& out, int vk) {
  out.push_back(Call::key_down(vk));
  out.push_back(Call::key_up(vk));
}
// V goes down and up while Ctrl is held, which gives four events: Ctrl down, V down, V up, Ctrl
// up.
void add_paste(std::vector<Call>& out) {
  out.push_back(Call::key_down(vk_control));
  add_press(out, vk_v);
  out.push_back(Call::key_up(vk_control));
}
// In SendKeys notation "%" is the Alt key. It goes out before the foreground request, and the
// activate message follows once the panel has been asked to the front.
void add_switch(std::vector<Call>& out, Handle h) {
  out.push_back(Call::send_keys("%"));
  out.push_back(Call::foreground(h));
  out.push_back(Call::send(h, wm_activate, wa_active, 0));
}

// Starts every test with a client whose first trade panel is behind another window. The cash of
// 100000 covers the usual buy of 100 at 350.2, which costs 35020 before fees.
class HuashengexeTest : public DesktopTest {
 protected:
  HuashengexeTest() {
    sim.huasheng_account().set_cash(100000);
    sim.huasheng_account().set_holding("00700", 1000, 1000);
    client = sim.start_huasheng(2, "港股");
    panel = client->handles().trades[0];
    // Activated last, so the panel is not in front when a test begins and the first driver call
    // has to switch to it.
    other = desktop.create_window(0, {"Notepad", "notes", {0, 0, 300, 300}});
    desktop.user_activates(other);
  }

  // The order entry's sequence, with or without the foreground switch.
  static std::vector<Call> order_entry(Handle p, bool switch_first, const std::string& price,
                                       const std::string& num, bool sell) {
    // Sent whether or not a switch follows, so an entry that starts from behind holds two activate
    // messages: this one and the one that ends add_switch.
    std::vector<Call> out{Call::send(p, wm_activate, wa_active, 0)};
    if (switch_first) add_switch(out, p);
    // Only the x position tells the two sides apart: 132 picks sell and 50 picks buy, both at y
    // 50.
    add_click(out, p, sell ? 132 : 50, 50);
    out.push_back(Call::sleep(0.1));
    add_double_click(out, p, 112, 165);
    out.push_back(Call::clipboard(price));
    // The price box gets twelve Backspaces and the quantity box below only one. The longest text a
    // test leaves in the price box, "1234567.891", has 11 characters, so the presses outnumber it.
    for (int i = 0; i < 12; ++i) add_press(out, vk_back);
    add_paste(out);
    out.push_back(Call::sleep(0.1));
    // The quantity is on the clipboard before its box is double-clicked, while the price is put
    // there after. The comparison depends on this order.
    out.push_back(Call::clipboard(num));
    add_double_click(out, p, 112, 196);
    add_press(out, vk_back);
    add_paste(out);
    out.push_back(Call::sleep(0.05));
    // This Enter is posted to the panel itself. The ones in the loop below are global keys, which
    // go to whatever window is in front.
    out.push_back(Call::post(p, wm_keydown, vk_return, 0));
    out.push_back(Call::post(p, wm_keyup, vk_return, 0));
    out.push_back(Call::sleep(0.005));
    // A buy takes one global Enter and a sell takes two, each followed by its own short sleep.
    for (int i = 0; i < (sell ? 2 : 1); ++i) {
      add_press(out, vk_return);
      out.push_back(Call::sleep(0.005));
    }
    return out;
  }

  std::shared_ptr<platform::sim::HuashengClient> client;
  Handle panel = 0;
  Handle other = 0;
};

TEST_F(HuashengexeTest, CodeEntryBringsThePanelToTheFrontAndLoadsTheCode) {
  huashengexe().tiancode_huasheng3(form, panel, "00700", 112, 82);
  std::vector<Call> expected;
  add_switch(expected, panel);
  // The box is cleared in two passes. The Backspaces are posted to the panel here, unlike the
  // global ones used for the price.
  for (int pass = 0; pass < 2; ++pass) {
    add_double_click(expected, panel, 112, 82);
    expected.push_back(Call::post(panel, wm_keydown, vk_back, 0));
    expected.push_back(Call::post(panel, wm_keyup, vk_back, 0));
  }
  add_click(expected, panel, 112, 82);
  expected.push_back(Call::clipboard("00700"));
  add_paste(expected);
  expected.push_back(Call::sleep(0.15));
  add_press(expected, vk_return);
  expected.push_back(Call::sleep(0.1));
  EXPECT_EQ(calls(), expected);
  EXPECT_EQ(client->loaded_code(panel), "00700");

  // Already in front: no switch; the first message is the double-click.
  sim.trace().clear();
  huashengexe().tiancode_huasheng3(form, panel, "00700", 112, 82);
  EXPECT_EQ(calls().front(), Call::send(panel, wm_lbuttondblclk, mk_lbutton, make_long(112, 82)));
  EXPECT_TRUE(calls_of(Call::Kind::send_keys).empty());
  EXPECT_TRUE(log().empty());
}

TEST_F(HuashengexeTest, CodeEntryRefusesAHandleOfZero) {
  huashengexe().tiancode_huasheng3(form, 0, "00700", 112, 82);
  EXPECT_EQ(log(), (std::vector<std::string>{"huashengexe.tiancode_huasheng4,句柄为0"}));
  EXPECT_TRUE(calls().empty());
}

TEST_F(HuashengexeTest, ABuyAndASellEachPlaceExactlyOneOrder) {
  // The order entry has no step that types the code, although buysell_huasheng3 is given one, so
  // the panel must already have it loaded.
  huashengexe().tiancode_huasheng3(form, panel, "00700", 112, 82);
  // Puts the panel behind again, so that the buy has to include the switch. The sell after it
  // finds the panel still in front and is expected without one.
  desktop.user_activates(other);
  sim.trace().clear();
  huashengexe().buysell_huasheng3(form, panel, "00700", 350.2, 100LL, "B");
  EXPECT_EQ(calls(), order_entry(panel, true, "350.2", "100", false));
  ASSERT_EQ(sim.huasheng_account().open_orders().size(), 1u);

  sim.trace().clear();
  // Text is pasted as given, so "360.00" keeps its zeros, while the number 350.2 above is expected
  // as "350.2".
  huashengexe().buysell_huasheng3(form, panel, "00700", std::string("360.00"), std::string("200"),
                                  "S");
  EXPECT_EQ(calls(), order_entry(panel, false, "360.00", "200", true));
  const auto orders = sim.huasheng_account().open_orders();
  ASSERT_EQ(orders.size(), 2u);
  EXPECT_EQ(orders[0].code, "00700");
  EXPECT_EQ(orders[0].side, Side::buy);
  EXPECT_EQ(orders[0].price, 350.2);
  EXPECT_EQ(orders[0].quantity, 100);
  EXPECT_EQ(orders[1].side, Side::sell);
  EXPECT_EQ(orders[1].price, 360.0);
  EXPECT_EQ(orders[1].quantity, 200);
  // The last text pasted stays on the clipboard; the driver does not put back what was there
  // before.
  EXPECT_EQ(sim.sim_clipboard().content(), "200");
  EXPECT_TRUE(log().empty());
}

// An entry the client stopped answering before its Enter leaves its quantity in the box: the
// next order replaces it, and goes in with its own quantity, not with the two run together.
TEST_F(HuashengexeTest, AQuantityLeftInTheBoxIsReplacedNotAddedTo) {
  huashengexe().tiancode_huasheng3(form, panel, "00700", 112, 82);
  // Fills the quantity box without sending an order. If the next entry only added to it, 100 and
  // 100 would run together as 100100.
  huashengexe().tiandan(form, panel, 112, 196, 100LL);
  huashengexe().buysell_huasheng3(form, panel, "00700", 350.2, 100LL, "B");
  const auto orders = sim.huasheng_account().open_orders();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].quantity, 100);
  EXPECT_TRUE(log().empty());
}

// The price box keeps the last order's price: each order goes in at its own price, whatever
// the one before left there, the long prices of US shares above 1,000 too ("1233.21" after
// "1234.56" went in as 11233.21).
TEST_F(HuashengexeTest, EachOrderGoesInAtItsOwnPriceWhateverTheBoxHeld) {
  // Seven orders of 100 at these prices come to about 13.9 million, far beyond the fixture's cash.
  sim.huasheng_account().set_cash(1e9);
  huashengexe().tiancode_huasheng3(form, panel, "00700", 112, 82);
  // Long and short prices alternate, so that leftovers would show in both directions, such as
  // "9.5" after "12345.678".
  const std::vector<std::string> prices{"1234.56",   "1233.21", "12345.678", "9.5",
                                        "123456.78", "388.2",   "0.385"};
  for (const std::string& price : prices) {
    huashengexe().buysell_huasheng3(form, panel, "00700", price, std::string("100"), "B");
  }
  const auto orders = sim.huasheng_account().open_orders();
  ASSERT_EQ(orders.size(), prices.size());
  // Pairing by index relies on the open orders being listed in the order they were placed.
  for (std::size_t i = 0; i < prices.size(); ++i) {
    EXPECT_DOUBLE_EQ(orders[i].price, std::stod(prices[i])) << prices[i];
  }
  EXPECT_TRUE(log().empty());
}

// What an interrupted entry left in the price box, longer than any price, goes too.
TEST_F(HuashengexeTest, APriceLeftInTheBoxIsReplacedNotAddedTo) {
  huashengexe().tiancode_huasheng3(form, panel, "00700", 112, 82);
  huashengexe().tiandan(form, panel, 112, 165, std::string("1234567.891"));
  huashengexe().buysell_huasheng3(form, panel, "00700", 350.2, 100LL, "B");
  const auto orders = sim.huasheng_account().open_orders();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].price, 350.2);
}

TEST_F(HuashengexeTest, GuardsRefuseWithOneLine) {
  // This window exists, so only its number can cause the refusal. 10000 is turned away, while
  // 10001 in the next test passes this guard and fails later because no such window exists.
  const Handle low = desktop.create_window(0, {"P", "", {}}, nullptr, 10000);
  struct Case {
    Handle panel;
    std::string code;
    drivers::InputValue price;
    drivers::InputValue num;
  };
  // Each row spoils one argument and keeps the others valid. "1e2" is refused even though it could
  // be read as 100.
  const Case cases[] = {{low, "00700", 350.0, 100LL},
                        {panel, "", 350.0, 100LL},
                        {panel, "00700", 0.0, 100LL},
                        {panel, "00700", 350.0, 0.5},
                        {panel, "00700", 350.0, std::string("1e2")}};
  for (const Case& c : cases) {
    form.ui.messbox.clear();
    huashengexe().buysell_huasheng3(form, c.panel, c.code, c.price, c.num, "B");
    EXPECT_EQ(log(),
              (std::vector<std::string>{
                  "devavozada.buysell_huasheng3,jubin,daima,xianjia,shuliang,执行时不能为空"}));
  }
  EXPECT_TRUE(calls().empty());
}

TEST_F(HuashengexeTest, APanelThatIsGoneOrARefusedSwitchStopsBeforeAnyKey) {
  huashengexe().buysell_huasheng3(form, 10001, "00700", 350.0, 100LL, "B");
  EXPECT_EQ(log(), (std::vector<std::string>{"huashengexe.buysell_huasheng3,窗口10001不存在"}));
  EXPECT_TRUE(calls().empty());

  form.ui.messbox.clear();
  // The attempt to switch may itself leave calls in the trace, so the checks below look only for
  // key presses and clipboard writes rather than for an empty trace.
  desktop.refuse_foreground(true);
  huashengexe().buysell_huasheng3(form, panel, "00700", 350.0, 100LL, "B");
  EXPECT_EQ(log(), (std::vector<std::string>{"huashengexe.buysell_huasheng3,窗口" +
                                             std::to_string(panel) + "不能置前"}));
  EXPECT_TRUE(calls_of(Call::Kind::key_down).empty());
  EXPECT_TRUE(calls_of(Call::Kind::clipboard).empty());
}

// A panel that loses the foreground when its quantity field is double-clicked, as when the user
// clicks another window during the run.
class StolenFocus : public platform::sim::WindowBehaviour {
 public:
  StolenFocus(platform::sim::Desktop& desktop, Handle thief) : desktop_(desktop), thief_(thief) {}
  platform::LResult message(Handle, platform::Message m, platform::WParam,
                            platform::LParam l) override {
    // Runs while the driver's own double-click is being delivered, so the foreground is already
    // lost when the driver reaches its next key. The price box at (112, 165) does not match and is
    // filled normally.
    if (m == wm_lbuttondblclk && l == make_long(112, 196)) desktop_.user_activates(thief_);
    return 0;
  }

 private:
  platform::sim::Desktop& desktop_;
  Handle thief_;
};

TEST_F(HuashengexeTest, NoGlobalKeyIsPressedOnceThePanelLostTheForeground) {
  const Handle victim = desktop.create_window(0, {"P", "panel_trade", {0, 0, 360, 240}},
                                              std::make_shared<StolenFocus>(desktop, other));
  huashengexe().buysell_huasheng3(form, victim, "00700", 350.0, 100LL, "B");
  EXPECT_EQ(log(), (std::vector<std::string>{"huashengexe.buysell_huasheng3,窗口" +
                                             std::to_string(victim) + "不在最前,停止按键"}));
  const auto all = calls();
  EXPECT_EQ(all.back(), Call::send(victim, wm_lbuttondblclk, mk_lbutton, make_long(112, 196)));
  // The price went in while the panel was in front (its Backspaces and paste); nothing
  // followed the lost switch.
  EXPECT_EQ(calls_of(Call::Kind::key_down).size(), 12u + 2u);
}

}  // namespace
}  // namespace sim_testing
