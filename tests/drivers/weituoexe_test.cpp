/*
 * Checks the clicks drivers::weituoexe makes around the order list: choosing a tab, clicking a
 * row, and pressing a cancel button. Most tests use plain windows and compare the exact messages,
 * sleeps and refusal lines. The last one runs the same calls against the simulated A-share client
 * and checks which orders are really cancelled.
 */
#include "drivers/weituoexe.h"

#include <gtest/gtest.h>

#include "sim/desktop_fixture.h"

namespace sim_testing {
namespace {

using drivers::weituoexe;
using platform::make_long;
using platform::mk_lbutton;
using platform::wa_active;
using platform::wm_activate;
using platform::wm_lbuttondblclk;
using platform::wm_lbuttondown;
using platform::wm_lbuttonup;
using platform::sim::Side;

std::vector<Call> click(Handle h, int x, int y) {
  return {Call::send(h, wm_lbuttondown, mk_lbutton, make_long(x, y)),
          Call::send(h, wm_lbuttonup, mk_lbutton, make_long(x, y))};
}
// Joins short call lists into one expected sequence. The left list is taken by value and grown, so
// sums can be chained. Operands are written as std::vector<Call>{...} because a bare braced list
// cannot stand beside +.
std::vector<Call> operator+(std::vector<Call> a, const std::vector<Call>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
Call activate(Handle h) { return Call::send(h, wm_activate, wa_active, 0); }

class WeituoexeTest : public DesktopTest {
 protected:
  // A test passes a handle only when its number matters, as for the thresholds below.
  Handle button(Handle handle = 0) {
    return desktop.create_window(0, {"Button", "", {0, 0, 60, 24}}, nullptr, handle);
  }
};

TEST_F(WeituoexeTest, TabsAreClickedAboveTheirThresholds) {
  // The two tabs have different limits: the order tab accepts 1 and refuses 0, while the other
  // accepts 10001 and refuses 10000.
  form.weituo_btn = button(1);
  form.chengjiao_btn = button(10001);
  weituoexe().weituobtn(form);
  weituoexe().weituochengjiao(form);
  EXPECT_EQ(calls(), click(1, 47, 21) + std::vector<Call>{Call::sleep(0.023)} +
                         click(10001, 47, 21) + std::vector<Call>{Call::sleep(0.023)});
  sim.trace().clear();
  form.weituo_btn = 0;
  form.chengjiao_btn = 10000;
  weituoexe().weituobtn(form);
  weituoexe().weituochengjiao(form);
  EXPECT_EQ(log(),
            (std::vector<std::string>{"weituoexe.weituobtn:委托框句柄为空", "委托框句柄为空"}));
  EXPECT_TRUE(calls().empty());
}

TEST_F(WeituoexeTest, RowClickIsADoubleClickForAShareAndAClickForHongKongAndUs) {
  const Handle list = button();
  // The click point is the cell's left and top plus the first two offsets: 100 + 10 and 200 + 5
  // give (110, 205).
  weituoexe().clickweituocode_chedan3(form, "A股", list, {100, 200, 150, 220}, {10, 5, 0, 0});
  EXPECT_EQ(calls(),
            (std::vector<Call>{activate(list), Call::send(list, wm_lbuttondblclk, mk_lbutton,
                                                          make_long(110, 205))}));
  for (const char* market : {"港股", "美股"}) {
    sim.trace().clear();
    // Two offsets are enough: 2 + 343 and 78 + 12 give (345, 90).
    weituoexe().clickweituocode_chedan3(form, market, list, {2, 78, 44, 99}, {343, 12});
    EXPECT_EQ(calls(), std::vector<Call>{activate(list)} + click(list, 345, 90)) << market;
  }
  sim.trace().clear();
  // A market that is none of the three is passed over silently, without even the activate message.
  weituoexe().clickweituocode_chedan3(form, "0", list, {2, 78, 44, 99}, {343, 12});
  EXPECT_TRUE(calls().empty());
  EXPECT_TRUE(log().empty());
}

TEST_F(WeituoexeTest, RowClickRefusesAMissingListOrPoint) {
  const Handle list = button();
  weituoexe().clickweituocode_chedan3(form, "A股", 0, {}, {});
  // A cell of five numbers is refused, and so are an empty offset and an offset of one number in
  // the next two calls. With the zero handle above, that makes four calls and four log lines.
  weituoexe().clickweituocode_chedan3(form, "A股", list, {1, 2, 3, 4, 5}, {0, 0});
  weituoexe().clickweituocode_chedan3(form, "A股", list, {1, 2, 3, 4}, {});
  weituoexe().clickweituocode_chedan3(form, "A股", list, {1, 2, 3, 4}, {7});
  const std::string point_line = "weituoexe.clickweituocode_chedan3,  华盛待成交 代码坐标找不到";
  EXPECT_EQ(log(), (std::vector<std::string>{"GetF8data.clickweituocode_chedan3,委托整个框句柄为空",
                                             point_line, point_line, point_line}));
  EXPECT_TRUE(calls().empty());
}

TEST_F(WeituoexeTest, CancelButtonsFollowTheOrderTab) {
  const Handle tab = button(), cancel = button();
  const std::vector<Call> tab_click =
      std::vector<Call>{activate(tab)} + click(tab, 47, 21) + std::vector<Call>{Call::sleep(0.05)};
  // These two sides pause between activating the cancel button and clicking it; "S" below clicks
  // at once.
  for (const char* side : {"quanche", "B"}) {
    sim.trace().clear();
    weituoexe().weituokuang_chedan_btn4(form, tab, cancel, side);
    const std::vector<Call> paused{activate(cancel), Call::sleep(0.05)};
    EXPECT_EQ(calls(), tab_click + paused + click(cancel, 41, 13));
  }
  sim.trace().clear();
  weituoexe().weituokuang_chedan_btn4(form, tab, cancel, "S");
  EXPECT_EQ(calls(), tab_click + std::vector<Call>{activate(cancel)} + click(cancel, 41, 13));
  sim.trace().clear();
  // An unknown side still gets the click on the tab, but no cancel button is touched.
  weituoexe().weituokuang_chedan_btn4(form, tab, cancel, "x");
  EXPECT_EQ(calls(), tab_click);
  sim.trace().clear();
  // Either bad handle stops the call before the tab is clicked, so the trace stays empty.
  weituoexe().weituokuang_chedan_btn4(form, tab, 10000, "B");
  weituoexe().weituokuang_chedan_btn4(form, 0, cancel, "B");
  EXPECT_TRUE(calls().empty());
  const std::vector<std::string> refused(2, "GetF8data.weituokuang_chedan_btn4,撤单btn句柄为空");
  EXPECT_EQ(log(), refused);
}

TEST_F(WeituoexeTest, TheAShareClientCancelsTheRowAndTheButtonsOrders) {
  auto& account = sim.vizezaz_account();
  account.set_cash(100000);
  const auto client = sim.start_vizezaz(1, "2560_1440");
  const auto& h = client->handles();
  account.place("600000", Side::buy, 4.5, 100);
  // The only order with another code, placed between the other two, so a click on the wrong row
  // would cancel it and fail the id check.
  const auto kept = *account.place("600036", Side::buy, 30.0, 100);
  account.place("600000", Side::buy, 4.4, 100);
  // weituobtn takes the tab's handle from the form, so this has to be set before it is called.
  form.weituo_btn = h.orders_tab;
  // 2560_1440: the first row's code cell is [10, 28, 94, 50], rows 24 apart.
  weituoexe().weituobtn(form);
  // This is the third row: 28 + 2 * 24 = 76 and 50 + 2 * 24 = 98. Taking it before the first row
  // means that a cancelled row cannot move the one still to be clicked.
  weituoexe().clickweituocode_chedan3(form, "A股", h.order_list, {10, 76, 94, 98}, {0, 0, 0, 0});
  weituoexe().clickweituocode_chedan3(form, "A股", h.order_list, {10, 28, 94, 50}, {0, 0, 0, 0});
  ASSERT_EQ(account.open_orders().size(), 1u);
  EXPECT_EQ(account.open_orders()[0].id, kept);
  // One buy, the 600036 order, is left for the button to cancel.
  weituoexe().weituokuang_chedan_btn4(form, h.orders_tab, h.cancel_buys, "B");
  EXPECT_TRUE(account.open_orders().empty());
}

}  // namespace
}  // namespace sim_testing
