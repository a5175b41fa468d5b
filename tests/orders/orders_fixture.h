#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/table.h"
#include "drivers/getf8data.h"
#include "drivers/huashengexe.h"
#include "form/tick.h"
#include "platform/sim/sim_platform.h"
#include "support/grid_state.h"
#include "support/program_folder.h"
#include "support/test_form.h"

namespace orders_test {

using platform::Handle;
using platform::sim::Call;
using platform::sim::OpenOrder;
using platform::sim::Side;

// A bare form on the simulated desktop in a fresh program folder with the shipped data, whose
// clock runs a hundred times faster than real time in the program's pauses unless a test says
// otherwise. The grid state is ready for a booking, and nothing is pending.
class OrdersTest : public ::testing::Test {
 protected:
  explicit OrdersTest(double clock_speed = 100.0)
      : form(folder.path(),
             [&] {
               platform::sim::SimOptions options;
               options.clock_speed = clock_speed;
               options.program_folder = folder.path();
               return options;
             }()),
        sim(form.sim()) {
    form::Tick::reset();
    form::Tick::chuangkou = "1";
    testing_support::give_grid_state(form, {100, 200, 300, 400, 500, 600}, "10.0");
    auto& ui = form.ui;
    ui.dang1.setText("0.02");
    ui.dang2.setText("0.05");
    ui.dang3.setText("0.1");
    ui.timeout1.setText("20");
    ui.timeout2.setText("40");
    ui.timeout3.setText("60");
  }
  ~OrdersTest() override { form::Tick::reset(); }

  void select_market(const std::string& market) {
    form.quanshang = market;
    form.ui.quanshang_combox.clear();
    form.ui.quanshang_combox.addItems({"A股", "港股", "美股"});
    form.ui.quanshang_combox.setCurrentIndex(market == "美股" ? 2 : market == "港股" ? 1 : 0);
  }

  // The A-share client at 2560_1440 with every control on the form, holding `held` shares of
  // the code, with cash, the code typed into the order panel and a quote of 10.0.
  std::shared_ptr<platform::sim::VizezazClient> start_a_shares(const std::string& code = "600000",
                                                               long long held = 1000) {
    select_market("A股");
    sim.vizezaz_account().set_cash(100000);
    if (held > 0) sim.vizezaz_account().set_holding(code, held, held);
    sim.market().set_path(code, {10.0});
    const auto client = sim.start_vizezaz(1, "2560_1440");
    const auto& h = client->handles();
    const auto& p = h.panels[0];
    form.panel_trade = p.trade;
    form.codejubin = p.code;
    form.edit1 = p.buy_price;
    form.edit2 = p.buy_quantity;
    form.edit3 = p.sell_price;
    form.edit4 = p.sell_quantity;
    form.maxbuy = p.max_buy;
    form.maxsell = p.max_sell;
    form.pankou_s1b1 = p.order_book;
    form.pankou_topbtn_jubin = h.book_cancel;
    form.yingkuitop_shuaxin_btn = h.refresh;
    form.weituo_btn = h.orders_tab;
    form.chengjiao_btn = h.fills_tab;
    form.chicang_biaoge = h.holdings_list;
    form.weituo_biaoge = h.order_list;
    form.quanche = h.cancel_all;
    form.chebuy = h.cancel_buys;
    form.chesell = h.cancel_sells;
    form.jiner_jubin = h.available_cash;
    form.shizhi_jubin = h.market_value;
    form.point_df = base::from_csv(*base::read_file(folder / "data/A股/point/2560_1440.csv"));
    form.code = code;
    form.codecount = std::vector<int>{0, 1, 2, 3, 4};
    drivers::GetF8data().tiancode_vizezaz3(form, p.code, code);
    return client;
  }

  // The HK/US client with its panels on the form, the code loaded in its trade panel.
  std::shared_ptr<platform::sim::HuashengClient> start_huasheng(
      const std::string& code = "00700", long long held = 1000,
      const std::string& market = "港股") {
    select_market(market);
    sim.huasheng_account().set_cash(1000000);
    if (held > 0) sim.huasheng_account().set_holding(code, held, held);
    sim.market().set_path(code, {300.0});
    const auto client = sim.start_huasheng(1, market);
    const auto& h = client->handles();
    form.trade_huasheng = h.trades[0];
    form.position_huasheng = h.position;
    form.order_huasheng = h.order;
    form.panel_account = h.account;
    form.code = code;
    drivers::huashengexe().tiancode_huasheng3(form, h.trades[0], code, 112, 82);
    return client;
  }

  platform::sim::SimAccount& vizezaz() { return sim.vizezaz_account(); }
  platform::sim::SimAccount& huasheng() { return sim.huasheng_account(); }

  std::vector<std::string> log() const { return form.ui.messbox.lines(); }
  bool logged(const std::string& line) const {
    const auto lines = log();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  bool logged_containing(const std::string& piece) const {
    for (const auto& line : log()) {
      if (line.find(piece) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<Call> calls() const { return sim.trace().calls(); }
  // The messages of one kind a window received, in order.
  std::vector<Call> messages_to(Handle window, platform::Message message) const {
    std::vector<Call> out;
    for (const Call& c : calls()) {
      if ((c.kind == Call::Kind::send || c.kind == Call::Kind::post) && c.window == window &&
          c.message == message) {
        out.push_back(c);
      }
    }
    return out;
  }

  testing_support::ProgramFolder folder;
  testing_support::TestForm form;
  platform::sim::SimPlatform& sim;
};

// The clock at real time, for a test whose own thread must act between two steps of the program
// (cover the figures after the send, start an order during a cancel): the program's pauses then
// last long enough in real time for it.
class RealTimeOrders : public OrdersTest {
 protected:
  RealTimeOrders() : OrdersTest(1.0) {}
};

// Point (x, y) of a mouse message.
inline std::pair<int, int> point_of(const Call& call) {
  return {platform::low_word(call.lparam), platform::high_word(call.lparam)};
}

}  // namespace orders_test
