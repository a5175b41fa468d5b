#include "manual/shou_zhongjie.h"

#include <mutex>
#include <vector>

#include "account/chicang_zhongjie.h"
#include "capture/point_data.h"
#include "drivers/getf8data.h"
#include "drivers/input_run.h"
#include "drivers/weituoexe.h"
#include "form/field_value.h"
#include "form/market.h"
#include "form/test_mode.h"
#include "form/tick.h"
#include "manual/shou_data1.h"
#include "orders/after_cancel.h"

namespace manual {

namespace {

constexpr std::size_t kOrderListRow = 2;
const std::vector<int> kListedRows = {0, 1, 2};

// The client's order panel was found: for the HK/US client its trade panel, for the A-share
// client the trade panel and the four boxes.
bool panel_found(form::Form& form, bool huasheng) {
  if (huasheng) return form.trade_huasheng > 0;
  for (const platform::Handle handle : {form.panel_trade.load(), form.edit1.load(),
                                        form.edit2.load(), form.edit3.load(), form.edit4.load()}) {
    if (handle <= 0) return false;
  }
  return true;
}

// The own price, else the offset price, else the best price of the direction.
double order_price(form::Form& form, bool buy) {
  if (form.ui.zidin_.isChecked()) return form::field_float(form.ui.zidinjia);
  if (form.ui.yifen.isChecked()) {
    return buy ? form::Tick::duoyifen_b1.load() : form::Tick::duoyifen_s1.load();
  }
  return form::field_float(buy ? form.ui.bid1 : form.ui.ask1);
}

// A grid order of the code whose submission was not proved may still be listed and filled late;
// a sweep then tells its fill by the code's total, which a manual fill meanwhile would move the
// same way. No manual order goes in until the sweeps are done with it: one line, nothing
// clicked.
bool failed_order_watched(form::Form& form, const std::string& code) {
  const auto watch = form::Tick::late_listings.of(code);
  if (!watch || watch->orders.empty()) return false;
  form.log("shou_zhongjie.buysell,窗口" + form::Tick::chuangkou.get() + " " + code +
           "递交未确认的委托还在核对,不下单");
  return true;
}

}  // namespace

void shou_zhongjie::shoubuy(form::Form& form, const std::string& fangxiang) const {
  buysell(form, true, fangxiang);
}

void shou_zhongjie::shousell(form::Form& form, const std::string& fangxiang) const {
  buysell(form, false, fangxiang);
}

capture::RowSearch shou_zhongjie::weituokuang_codepoint(form::Form& form,
                                                        const orders::PointRow& list) const {
  const std::string chuangkou = form::Tick::chuangkou.get();
  const std::string code = form.code.get();
  std::vector<std::string> picnamelist;
  for (const int row : kListedRows) {
    picnamelist.push_back("c" + chuangkou + "_" + code + "_bid_row" + std::to_string(row));
  }
  return capture::point_data::weituocode_point2(form, form.weituo_biaoge, code, list.base,
                                                kListedRows, list.height, account::kCodeCellConfig,
                                                picnamelist);
}

void shou_zhongjie::buysell(form::Form& form, bool buy, const std::string& fangxiang) const {
  if (form::test_mode_refuses(form)) return;
  const std::string market = form.ui.quanshang_combox.currentText();
  const bool huasheng = form::served_by_huasheng(market);
  if (!panel_found(form, huasheng)) {
    form.log("shou_zhongjie.buysell:请先点击查仓位,初始化.下单窗口句柄为空");
    return;
  }
  const std::string code = form.code.get();
  const long long quantity = form::field_int(form.ui.shuliang);
  const double price = order_price(form, buy);
  if (huasheng) {
    // The HK/US entry cancels nothing first: beside the grid's pending order, the manual order's
    // fill would pass for the grid's. An automatic entry publishes its order before it lets the
    // input go, so under the input no order is on its way in unseen.
    std::lock_guard input(drivers::client_input_lock());
    if (failed_order_watched(form, code)) return;
    if (const auto order = form::Tick::zongorder.snapshot(); order && order->code == code) {
      form.log("shou_zhongjie.buysell,窗口" + form::Tick::chuangkou.get() + " " + code +
               "有挂单,先撤本代码或等待成交");
      return;
    }
    shou_data1().buysell_huasheng(form, form.trade_huasheng, code, price, quantity, fangxiang);
    form::Tick::manual_orders.entered(code, form.platform.clock().now());
    return;
  }

  const std::string chuangkou = form::Tick::chuangkou.get();
  const platform::Handle price_box = buy ? form.edit1 : form.edit3;
  const platform::Handle quantity_box = buy ? form.edit2 : form.edit4;
  // An order the entry would refuse must not cost the code's standing orders.
  if (!drivers::GetF8data().buysell_accepted(form, chuangkou, price_box, code, price, quantity)) {
    return;
  }
  // The point table is read whole before the first click: a row that does not read would
  // otherwise stop the order half-way, after the orders tab or a cancel was clicked.
  const base::Table point_df = form.point_df.get();
  std::optional<orders::PointRow> list;
  if (point_df.empty()) {
    form.log("form.point_df为空");
  } else {
    list =
        orders::point_row(form, point_df, kOrderListRow, 2, "shou_zhongjie.weituokuang_codepoint");
    if (!list || !shou_data1().click_jiawei_shougong_sellshi(form, point_df, fangxiang)) return;
  }

  std::lock_guard input(drivers::client_input_lock());
  if (failed_order_watched(form, code)) return;
  const auto clicked = cancel_listed(form, list, fangxiang);
  if (!clicked || !settle_grid_order(form, *clicked)) return;
  shou_data1().buysell_vizezaz(form, chuangkou, price_box, quantity_box, code, price, quantity,
                               fangxiang);
  form::Tick::manual_orders.entered(code, form.platform.clock().now());
}

std::optional<std::size_t> shou_zhongjie::cancel_listed(form::Form& form,
                                                        const std::optional<orders::PointRow>& list,
                                                        const std::string& fangxiang) const {
  if (form.weituo_biaoge <= 0) {
    form.log("shou_data1.chaoshi_chedan_shougong_sellshi: 撤单句柄不能为空");
    return 0;
  }
  // The list may be showing the fills: the rows are read in the orders view.
  drivers::weituoexe().weituobtn(form);
  if (!list) return 0;
  const capture::RowSearch search = weituokuang_codepoint(form, *list);
  shou_data1().chaoshi_chedan_shougong_sellshi(form, search.rows, list->offset, fangxiang, "全撤");
  if (!search.every_row_read) {
    form.log("shou_zhongjie.buysell,窗口" + form::Tick::chuangkou.get() + " " + form.code.get() +
             "委托列表读不出,不下单");
    return std::nullopt;
  }
  return search.rows.size();
}

bool shou_zhongjie::settle_grid_order(form::Form& form, std::size_t clicked) const {
  const auto order = form::Tick::zongorder.snapshot();
  if (!order || order->code != form.code.get()) return true;
  if (orders::settle_held(form, order->id, clicked, form.weituo_biaoge.load(),
                          "shou_zhongjie.buysell")) {
    return true;
  }
  form.log("shou_zhongjie.buysell,窗口" + form::Tick::chuangkou.get() + " " + order->code +
           "网格挂单未了结,不下单");
  return false;
}

}  // namespace manual
