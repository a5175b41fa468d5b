/*
 * Checks the window messages that type codes, prices and quantities into the first client's boxes,
 * and the clicks on its buttons. The fixture starts a client with one panel, and the tests compare
 * the recorded calls, pauses included, with sequences put together by the helpers. The account's
 * open orders then show what the client made of those messages. Comparisons cover the whole
 * recording, so tests that prepare a box first clear the trace before the part they measure.
 */
#include "drivers/getf8data.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <thread>

#include "platform/keyboard.h"
#include "sim/desktop_fixture.h"

namespace sim_testing {
namespace {

using drivers::GetF8data;
using platform::make_long;
using platform::mk_lbutton;
using platform::vk_back;
using platform::wa_active;
using platform::wm_activate;
using platform::wm_keydown;
using platform::wm_keyup;
using platform::wm_lbuttondblclk;
using platform::wm_paste;
using platform::sim::Side;

class GetF8dataTest : public DesktopTest {
 protected:
  // The account can pay for the largest order here, 500 x 12.0 = 6000, and holds enough shares for
  // the sale of 300. Starting the client adds nothing to the recording, which the tests expecting
  // no calls depend on.
  GetF8dataTest() {
    sim.vizezaz_account().set_cash(100000);
    sim.vizezaz_account().set_holding("600000", 1000, 1000);
    client = sim.start_vizezaz(1, "2560_1440");
    panel = client->handles().panels[0];
  }

  // One clearing pass of the order entry: activate, double-click, n key-downs, one key-up.
  static void clear_pass(std::vector<Call>& out, Handle activated, Handle box, int downs,
                         double pause) {
    // The activated window and the cleared box are separate parameters because the order entry
    // activates the quantity box while it is still clearing the price box.
    out.push_back(Call::send(activated, wm_activate, wa_active, 0));
    // The point is packed with x in the low word and y in the high word: 90 + 17 x 65536 =
    // 1114202.
    out.push_back(Call::send(box, wm_lbuttondblclk, mk_lbutton, make_long(90, 17)));
    // The keys are posted, so the calls return before the box has handled them; the pause that
    // closes the pass is the only wait for them.
    for (int i = 0; i < downs; ++i) out.push_back(Call::post(box, wm_keydown, vk_back, 0));
    out.push_back(Call::post(box, wm_keyup, vk_back, 0));
    out.push_back(Call::sleep(pause));
  }
  static void paste_step(std::vector<Call>& out, Handle activated, Handle box,
                         const std::string& text, double pause) {
    out.push_back(Call::send(activated, wm_activate, wa_active, 0));
    // The clipboard has to be filled before the paste message, which carries no text of its own.
    out.push_back(Call::clipboard(text));
    out.push_back(Call::send(box, wm_paste, 0, 0));
    out.push_back(Call::sleep(pause));
  }
  // The order entry's whole sequence for the boxes P and Q.
  static std::vector<Call> order_entry(Handle p, Handle q, const std::string& price,
                                       const std::string& num, int key) {
    // The price box gets two passes of six key-downs, the quantity box two of five. P is activated
    // only in the first pass; from the second on it is Q, even while the price is pasted into P.
    std::vector<Call> out;
    clear_pass(out, p, p, 6, 0.03);
    clear_pass(out, q, p, 6, 0.05);
    paste_step(out, q, p, price, 0.23);
    clear_pass(out, q, q, 5, 0.03);
    clear_pass(out, q, q, 5, 0.05);
    paste_step(out, q, q, num, 0.25);
    // A key of 0 means that no order key is expected, and the sequence then ends with the pause
    // after the quantity.
    if (key != 0) {
      out.push_back(Call::send(q, wm_activate, wa_active, 0));
      // The order key goes to the quantity box, which is activated once more just before it.
      out.push_back(Call::post(q, wm_keydown, static_cast<platform::WParam>(key), 0));
      out.push_back(Call::post(q, wm_keyup, static_cast<platform::WParam>(key), 0));
      out.push_back(Call::sleep(0.1));
    }
    return out;
  }
  std::string text(Handle h) { return desktop.control_text(h).value_or("<none>"); }

  // Kept as a member so that a test can close the client halfway.
  std::shared_ptr<platform::sim::VizezazClient> client;
  platform::sim::VizezazPanel panel;
};

// The number 12.0 is typed as "12.0", with its decimal, and 500 as plain "500". The expected key
// 66 is the code of the letter B. The quantity is pasted last, so it is what remains on the
// clipboard.
TEST_F(GetF8dataTest, OrderEntrySendsTheSequenceAndTheClientTakesTheOrder) {
  GetF8data().tiancode_vizezaz3(form, panel.code, "600000");
  sim.trace().clear();
  GetF8data().buysell_vizezaz3(form, "1", panel.buy_price, panel.buy_quantity, "600000", 12.0,
                               500LL, "B");
  EXPECT_EQ(calls(), order_entry(panel.buy_price, panel.buy_quantity, "12.0", "500", 66));
  const auto orders = sim.vizezaz_account().open_orders();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].code, "600000");
  EXPECT_EQ(orders[0].side, Side::buy);
  EXPECT_EQ(orders[0].price, 12.0);
  EXPECT_EQ(orders[0].quantity, 500);
  EXPECT_EQ(sim.sim_clipboard().content(), "500");
  EXPECT_TRUE(log().empty());
}

// The price box is filled beforehand, so ending with exactly "12.30" shows that the clearing
// passes removed the old text. Prices given as text keep their trailing zero. The expected key 83
// is the letter S.
TEST_F(GetF8dataTest, ASellOverwritesWhatTheBoxesHeld) {
  GetF8data().tiancode_vizezaz3(form, panel.code, "600000");
  sim.sim_clipboard().set_content("88.888");
  desktop.send_message(panel.sell_price, wm_paste, 0, 0);
  sim.trace().clear();
  GetF8data().buysell_vizezaz3(form, "1", panel.sell_price, panel.sell_quantity, "600000",
                               std::string("12.30"), std::string("300"), "S");
  EXPECT_EQ(calls(), order_entry(panel.sell_price, panel.sell_quantity, "12.30", "300", 83));
  EXPECT_EQ(text(panel.sell_price), "12.30");
  const auto orders = sim.vizezaz_account().open_orders();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].side, Side::sell);
  EXPECT_EQ(orders[0].quantity, 300);
}

// The direction is compared exactly, so a lowercase "b" is not a buy. Both boxes are still filled
// and nothing is logged; only the key is left out.
TEST_F(GetF8dataTest, AnotherDirectionFillsTheBoxesAndSendsNoKey) {
  for (const char* direction : {"b", "", "quanche"}) {
    sim.trace().clear();
    GetF8data().buysell_vizezaz3(form, "1", panel.buy_price, panel.buy_quantity, "600000", 12.5,
                                 100LL, direction);
    EXPECT_EQ(calls(), order_entry(panel.buy_price, panel.buy_quantity, "12.5", "100", 0));
  }
  EXPECT_TRUE(sim.vizezaz_account().open_orders().empty());
  EXPECT_TRUE(log().empty());
}

// Each case spoils one argument of an otherwise valid order. The handle 10000 is itself refused,
// and so is the text "100.0" as a quantity, although its value is whole. The unchanged clipboard
// shows that the guard acts before anything is written.
TEST_F(GetF8dataTest, GuardsRefuseWithOneLineAndSendNothing) {
  struct Case {
    Handle price_box;
    Handle quantity_box;
    std::string code;
    drivers::InputValue price;
    drivers::InputValue num;
  };
  const Handle p = panel.buy_price, q = panel.buy_quantity;
  const Case cases[] = {
      {10000, q, "600000", 12.0, 100LL},
      {p, q, "", 12.0, 100LL},
      {p, q, "600000", 0.0, 100LL},
      {p, q, "600000", -1.0, 100LL},
      {p, q, "600000", 12.0, 0LL},
      {p, q, "600000", 12.0, 0.5},
      {p, q, "600000", std::string("1a"), 100LL},
      {p, q, "600000", 12.0, std::string("100.0")},
  };
  sim.sim_clipboard().set_content("before");
  for (const Case& c : cases) {
    form.ui.messbox.clear();
    GetF8data().buysell_vizezaz3(form, "3", c.price_box, c.quantity_box, c.code, c.price, c.num,
                                 "B");
    EXPECT_EQ(
        log(),
        (std::vector<std::string>{
            "GetF8data.trade_buysell,jubin,daima,xianjia,shuliang,窗口3 执行时jubin不能为空"}));
  }
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(sim.sim_clipboard().content(), "before");
}

// The guard tests the price box only; a quantity box that was never found stops the run at its
// first message to that box, with the run's own line, and no order key is sent.
TEST_F(GetF8dataTest, AQuantityBoxNeverFoundStopsTheRunBeforeTheOrderKey) {
  // The first message to the quantity box is the activation opening the second clearing pass, so
  // the run ends with the price box cleared once and nothing pasted.
  GetF8data().buysell_vizezaz3(form, "1", panel.buy_price, 0, "600000", 12.0, 100LL, "B");
  EXPECT_EQ(log(), std::vector<std::string>{"GetF8data.buysell_vizezaz3,窗口0没有响应"});
  const auto all = calls();
  EXPECT_TRUE(std::none_of(all.begin(), all.end(),
                           [](const Call& c) { return c.wparam == platform::vk_buy; }));
  EXPECT_TRUE(sim.vizezaz_account().open_orders().empty());
}

// hold(3) makes three attempts fail, so exactly three pauses of 0.01 stand before the write. The
// code then arrives as usual, with no log line.
TEST_F(GetF8dataTest, AHeldClipboardIsRetriedEvery10Milliseconds) {
  sim.sim_clipboard().hold(3);
  GetF8data().tiancode_vizezaz3(form, panel.code, "600000");
  const auto all = calls();
  const auto clipboard = std::find(all.begin(), all.end(), Call::clipboard("600000"));
  ASSERT_NE(clipboard, all.end());
  EXPECT_EQ(std::vector<Call>(clipboard - 3, clipboard), (std::vector<Call>(3, Call::sleep(0.01))));
  EXPECT_EQ(text(panel.code), "600000");
  EXPECT_TRUE(log().empty());
}

// The last message sent is the activation before the price paste, so the run gives up between that
// activation and the paste. The expected 52 pauses are the two clearing passes plus 50 retries of
// 0.01, which make half a second.
TEST_F(GetF8dataTest, AClipboardHeldTooLongEndsTheRunBeforeThePaste) {
  sim.sim_clipboard().hold();
  GetF8data().buysell_vizezaz3(form, "1", panel.buy_price, panel.buy_quantity, "600000", 12.0,
                               500LL, "B");
  EXPECT_EQ(log(), (std::vector<std::string>{"GetF8data.buysell_vizezaz3,剪贴板打不开"}));
  EXPECT_TRUE(calls_of(Call::Kind::clipboard).empty());
  const auto sent = calls_of(Call::Kind::send);
  EXPECT_EQ(sent.back(), Call::send(panel.buy_quantity, wm_activate, wa_active, 0));
  EXPECT_EQ(std::count(sent.begin(), sent.end(), Call::send(panel.buy_price, wm_paste, 0, 0)), 0);
  // Half a second of 10 ms retries, after the two clearing passes' pauses.
  const auto pauses = calls_of(Call::Kind::sleep);
  ASSERT_EQ(pauses.size(), 52u);
  EXPECT_EQ(std::count(pauses.begin(), pauses.end(), Call::sleep(0.01)), 50);
}

// The closed box's handle number still passes the guard, so it is the first message that fails.
// The log names the handle, and the failed message is not recorded.
TEST_F(GetF8dataTest, AWindowThatIsGoneEndsTheRunAtTheFirstMessage) {
  client->close();
  GetF8data().buysell_vizezaz3(form, "1", panel.buy_price, panel.buy_quantity, "600000", 12.0,
                               500LL, "B");
  EXPECT_EQ(log(), (std::vector<std::string>{"GetF8data.buysell_vizezaz3,窗口" +
                                             std::to_string(panel.buy_price) + "没有响应"}));
  EXPECT_TRUE(calls().empty());
}

// The code box is activated once, then cleared twice with six key-downs each. The six-digit code
// pasted beforehand has to be gone for the box to end as "600036".
TEST_F(GetF8dataTest, CodeEntryClearsTwiceAndPastesTheCode) {
  sim.sim_clipboard().set_content("000001");
  desktop.send_message(panel.code, wm_paste, 0, 0);
  sim.trace().clear();
  GetF8data().tiancode_vizezaz3(form, panel.code, "600036");
  const Handle c = panel.code;
  const Call dblclk = Call::send(c, wm_lbuttondblclk, mk_lbutton, make_long(50, 12));
  const Call down = Call::post(c, wm_keydown, vk_back, 0);
  const Call up = Call::post(c, wm_keyup, vk_back, 0);
  EXPECT_EQ(calls(), (std::vector<Call>{Call::send(c, wm_activate, wa_active, 0),
                                        dblclk,
                                        down,
                                        down,
                                        down,
                                        down,
                                        down,
                                        down,
                                        up,
                                        Call::sleep(0.03),
                                        dblclk,
                                        down,
                                        down,
                                        down,
                                        down,
                                        down,
                                        down,
                                        up,
                                        Call::sleep(0.03),
                                        Call::clipboard("600036"),
                                        Call::send(c, wm_paste, 0, 0),
                                        Call::sleep(0.2)}));
  EXPECT_EQ(text(c), "600036");
}

// A one-character code is refused like an empty one, and a handle of 10000 like 0. All four share
// one log line, which does not tell the causes apart.
TEST_F(GetF8dataTest, CodeEntryRefusesShortCodesAndSmallHandles) {
  for (const auto& [handle, code] : std::vector<std::pair<Handle, std::string>>{
           {panel.code, "0"}, {panel.code, ""}, {10000, "600000"}, {0, "600000"}}) {
    form.ui.messbox.clear();
    GetF8data().tiancode_vizezaz3(form, handle, code);
    EXPECT_EQ(log(), (std::vector<std::string>{"GetF8data.tiancode3,代码不能为空或句柄不能为空"}));
  }
  EXPECT_TRUE(calls().empty());
}

// shuaxin accepts even handle 1, while tongyong_click refuses 10000. The last call has neither
// handle nor point and prints the line about the point, so the point is tested first. Refusals go
// to standard output, which is why the form's log stays empty.
TEST_F(GetF8dataTest, ClicksSendDownAndUpOrPrintTheirRefusal) {
  const Handle small = desktop.create_window(0, {"Button", "", {}}, nullptr, 1);
  testing::internal::CaptureStdout();
  GetF8data().shuaxin(form, small, {13, 12});
  GetF8data().shuaxin(form, 0, {13, 12});
  GetF8data().shuaxin(form, small, {});
  GetF8data().tongyong_click(form, panel.order_book, {56, 110});
  GetF8data().tongyong_click(form, 10000, {56, 110});
  GetF8data().tongyong_click(form, 0, {});
  EXPECT_EQ(
      testing::internal::GetCapturedStdout(),
      "下单窗口刷新btn 坐标为空\n下单窗口刷新btn 坐标为空\n盘口句柄为空\n盘口买一价坐标为空\n");
  const auto point = make_long(13, 12), book = make_long(56, 110);
  EXPECT_EQ(calls(), (std::vector<Call>{
                         Call::send(small, platform::wm_lbuttondown, mk_lbutton, point),
                         Call::send(small, platform::wm_lbuttonup, mk_lbutton, point),
                         Call::send(panel.order_book, platform::wm_lbuttondown, mk_lbutton, book),
                         Call::send(panel.order_book, platform::wm_lbuttonup, mk_lbutton, book)}));
  EXPECT_TRUE(log().empty());
}

// Buttons that note the clock's time of every click they receive.
class ClickTimes : public platform::sim::WindowBehaviour {
 public:
  // The clock is held by reference and has to outlive the buttons. It is the form's own clock, so
  // simulated pauses count in the recorded times.
  explicit ClickTimes(platform::Clock& clock) : clock_(clock) {}
  platform::LResult message(Handle window, platform::Message message, platform::WParam,
                            platform::LParam) override {
    // A click sends a down and an up message; counting only the down gives one entry per click.
    if (message == platform::wm_lbuttondown) {
      // Readers on several threads can deliver clicks at once. Reading the clock under the lock
      // keeps the stored times in the order they were taken.
      std::lock_guard lock(mutex_);
      times_[window].push_back(clock_.now());
    }
    return 0;
  }
  std::vector<double> of(Handle window) const {
    // Returns a copy made under the lock, or an empty list for a window that received no click.
    std::lock_guard lock(mutex_);
    const auto found = times_.find(window);
    return found == times_.end() ? std::vector<double>{} : found->second;
  }

 private:
  platform::Clock& clock_;
  mutable std::mutex mutex_;
  std::map<Handle, std::vector<double>> times_;
};

// However fast the readings after them, refresh clicks on one client's button keep half a second
// apart, also when readers of several threads refresh at once; another client's button is not
// held up by them.
TEST_F(GetF8dataTest, RefreshClicksKeepHalfASecondApartPerClient) {
  const auto buttons = std::make_shared<ClickTimes>(form.platform.clock());
  const Handle first = desktop.create_window(0, {"Button", "", {}}, buttons);
  const Handle second = desktop.create_window(0, {"Button", "", {}}, buttons);
  const auto pauses = [&] { return calls_of(Call::Kind::sleep).size(); };
  // The first click on a button has no earlier one to keep away from, so it goes out without a
  // pause.
  GetF8data().shuaxin_chicang(form, first, {13, 12});
  EXPECT_EQ(pauses(), 0u);
  std::vector<std::thread> readers;
  for (int i = 0; i < 3; ++i) {
    // The readers borrow local variables by reference, so they have to be joined before the test
    // goes on to read the clicks.
    readers.emplace_back([&] { GetF8data().shuaxin_chicang(form, first, {13, 12}); });
  }
  for (auto& reader : readers) reader.join();
  const auto clicks = buttons->of(first);
  ASSERT_EQ(clicks.size(), 4u);
  // Four clicks make three gaps of at least 0.5, so the last comes no sooner than 1.5 seconds
  // after the first.
  for (std::size_t i = 1; i < clicks.size(); ++i) EXPECT_GE(clicks[i] - clicks[i - 1], 0.5) << i;

  // Dropping the readers' pauses lets the next count show whether the second button had to wait at
  // all.
  sim.trace().clear();
  GetF8data().shuaxin_chicang(form, second, {13, 12});
  EXPECT_EQ(buttons->of(second).size(), 1u);
  EXPECT_EQ(pauses(), 0u);
  EXPECT_TRUE(log().empty());
}

}  // namespace
}  // namespace sim_testing
