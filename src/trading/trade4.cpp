#include "trading/trade4.h"

#include <mutex>

#include "drivers/input_run.h"
#include "form/market.h"
#include "form/test_mode.h"
#include "form/tick.h"
#include "orders/doubt_sweep.h"
#include "orders/xiadan_zhongjie.h"
#include "trading/field_tests.h"

namespace trading {

void trade4::trade_buysell(form::Form& form, const std::string& quanshang, const std::string& daima,
                           long long num, double jiage, const std::string& fangxiang) const {
  const auto& ui = form.ui;
  if (!(positive_number(ui.ask1) && positive_number(ui.bid1) && filled(ui.nowprice_txt) &&
        positive_whole_number(ui.shuliang))) {
    form.log("trade4,jubin,xianjia,shuliang, ask1,bid1,句柄不能为空");
    return;
  }
  const bool buy = fangxiang == "B";
  if (!buy && fangxiang != "S") return;
  form::Tick::shuliang = num;
  const double offset = buy ? form::Tick::duoyifen_b1 : form::Tick::duoyifen_s1;
  const double price = ui.yifen.isChecked() ? offset : jiage;
  if (!(price > 0)) return;
  const std::string code = form.code.get();
  if (code != daima) {
    form.log("trade4.trade_buysell,窗口" + form::Tick::chuangkou.get() + " 代码" + daima +
             "已换成" + code + ",不下单");
    return;
  }
  // No other thread's input lands between the sweep, the gate and the entry.
  std::lock_guard input(drivers::client_input_lock());
  // 模拟总股 may have been ticked since the loop's pass began.
  if (form::test_mode_stops_trading(form)) return;
  // A failed order of the code the client may still list late is looked for first; the gate
  // then finds the decision stale if the sweep took long or booked a fill.
  if (!orders::sweep_late_listing(form, code)) return;
  // A manual order of the code left standing would move the total this order is told by.
  if (!orders::sweep_manual_orders(form, code)) return;
  if (gate_ && !gate_->admits(fangxiang)) return;
  orders::xiadan_zhongjie entry;
  const bool second = form::served_by_huasheng(quanshang);
  if (buy && second) entry.buy_huasheng(form, code, price, num, fangxiang);
  if (buy && !second) entry.buy_vizezaz(form, code, price, num, fangxiang);
  if (!buy && second) entry.sell_huasheng(form, code, price, num, fangxiang);
  if (!buy && !second) entry.sell_vizezaz(form, code, price, num, fangxiang);
}

}  // namespace trading
