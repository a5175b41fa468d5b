#pragma once

#include <string>

#include "form/grid_pass_result.h"
#include "form/tick.h"
#include "orders/orders_fixture.h"

namespace trading_test {

using orders_test::Side;

// The order fixture with the A-share client found, the quote of 10.0 shown, the price loop's
// flag set, the trading inputs filled and a broker that accepts at once and fills nothing, so
// an order that reaches the client stays open in the account for the test to see.
class TradingTest : public orders_test::OrdersTest {
 protected:
  TradingTest() {
    auto& ui = form.ui;
    ui.nowprice_txt.setText("10.0");
    ui.ask1.setText("10.01");
    ui.bid1.setText("10.0");
    ui.shuliang.setText("100");
    ui.gaokai_juli_txt.setText("2");
    ui.dikai_juli_txt.setText("-2");
    ui.gaokai_combox.addItems({"幅度", "价格"});
    ui.gaokai_combox.setCurrentIndex(0);
    form::Tick::xianjia_kaiguan = true;
  }

  void start_market(const std::string& market) {
    if (market == "A股") {
      start_a_shares();
      vizezaz().set_plan({0.0, {}, 0.0});
    } else {
      start_huasheng("00700", 1000, market);
      huasheng().set_plan({0.0, {}, 0.0});
    }
  }
  // The log holds `line`; for an empty one, no line holding `piece`.
  void expect_line(const std::string& line, const std::string& piece) const {
    if (line.empty()) {
      EXPECT_FALSE(logged_containing(piece)) << testing::PrintToString(log());
    } else {
      EXPECT_TRUE(logged(line)) << testing::PrintToString(log());
    }
  }

  // A current grid pass of the form's code at base price 10.0, ask 10.01 and bid 10.0 that
  // triggers nothing (distances 0, levels at ±1 %), lots of 300.
  form::GridPassResult grid_pass() {
    form::GridPassResult pass;
    pass.seq = 1;
    pass.time = form.platform.clock().now();
    pass.context = {form.quanshang.get(), "1", form.code.get(), form.grid_generation.load()};
    pass.jijia = 10.0;
    pass.ask1 = 10.01;
    pass.bid1 = 10.0;
    pass.sellge1 = 6;
    pass.buyge1 = 6;
    pass.fangxiang = "S";
    pass.sellge_juli = 1.0;
    pass.buyge_juli = -1.0;
    pass.sellge_chouma = 300;
    pass.buyge_chouma = 300;
    return pass;
  }
  // A pass whose ask stands 1 % above the base price (sell level reached, base at the bid).
  form::GridPassResult sell_pass() {
    auto pass = grid_pass();
    pass.jijia = 10.0;
    pass.bid1 = 10.1;
    pass.ask1 = 10.11;
    pass.now_upjuli = 1.1;
    pass.now_diejuli = 1.0;
    return pass;
  }
  // A pass whose bid stands 1 % below the base price (buy level reached, base at the ask).
  form::GridPassResult buy_pass() {
    auto pass = grid_pass();
    pass.fangxiang = "B";
    pass.jijia = 10.0;
    pass.bid1 = 9.89;
    pass.ask1 = 9.9;
    pass.now_upjuli = -1.0;
    pass.now_diejuli = -1.1;
    return pass;
  }
};

}  // namespace trading_test
