/*
 * Sorts each cancel by the market the form shows and hands it to chedan_data1. The timeout calls
 * for buy and sell meet in chaoshi, which measures how far the order's price lies behind the best
 * price, sets that against the tiers from shezhi and passes on the matching timeout field. The
 * other calls split between the HK/US client, where the code's rows are cancelled, and the A-share
 * client, where rows or a button are clicked. The pending record is shared through
 * form::Tick::zongorder and told apart by its id.
 */
#include "orders/chedan_zhongjie.h"

#include "base/number_parse.h"
#include "base/rounding.h"
#include "form/market.h"
#include "orders/after_cancel.h"
#include "orders/chedan_data1.h"

namespace orders {

std::uint64_t chedan_zhongjie::pending_id() {
  const auto order = form::Tick::zongorder.snapshot();
  return order ? order->id : 0;
}

std::optional<Tiers> chedan_zhongjie::shezhi(form::Form& form) {
  const std::string code = form.code.get();
  if (code.empty()) {
    form.loops.log_limited("chedan_zhongjie,代码为空");
    return std::nullopt;
  }
  const bool scaled = code[0] == '1' || code[0] == '5';
  double tiers[3] = {};
  form::LineEdit* fields[3] = {&form.ui.dang1, &form.ui.dang2, &form.ui.dang3};
  for (int i = 0; i < 3; ++i) {
    const std::string text = fields[i]->text();
    const auto value = base::read_float(text);
    if (!value) {
      form.loops.log_limited("chedan_zhongjie,档位不是数字:" + text);
      return std::nullopt;
    }
    // With a field of 0.015, a code beginning with "1" or "5" gets 0.15, while any other code
    // keeps 0.015 unrounded.
    tiers[i] = scaled ? base::round_exact(*value * 10, 2) : *value;
  }
  return Tiers{tiers[0], tiers[1], tiers[2]};
}

void chedan_zhongjie::buychaoshi_t(form::Form& form, const std::optional<form::PendingOrder>& order,
                                   double t1, double dengdai) {
  chaoshi(form, order, t1, dengdai, true);
}

void chedan_zhongjie::sellchaoshi_t(form::Form& form,
                                    const std::optional<form::PendingOrder>& order, double t1,
                                    double dengdai) {
  chaoshi(form, order, t1, dengdai, false);
}

// Of the early exits only the one for another code releases the record; an unreadable price or
// tier leaves it pending, so a later call can test it again.
void chedan_zhongjie::chaoshi(form::Form& form, const std::optional<form::PendingOrder>& order,
                              double t1, double dengdai, bool buy) {
  if (!order) {
    form.log("chedanzhongjie.chesell,order为空");
    return;
  }
  // Cancelling by code would hit the current stock's orders, not this one's.
  const std::string code = form.code.get();
  if (order->code != code) {
    form.log("chedan_zhongjie,委托代码" + order->code + "不是当前代码" + code + ",不再跟踪");
    form::Tick::zongorder.release_other_code(order->id);
    return;
  }
  const std::string best_text = buy ? form.ui.bid1.text() : form.ui.ask1.text();
  const auto best = base::read_float(best_text);
  if (!best) {
    form.loops.log_limited(std::string("chedan_zhongjie,") + (buy ? "bid1" : "ask1") +
                           "不是数字:" + best_text);
    return;
  }
  // A buy at 10.00 with the best bid at 10.03 lies 0.03 behind, a sell at 10.00 with the best ask
  // at 9.98 lies 0.02 behind. An order ahead of the best price gives a negative distance and falls
  // in the first tier. Rounding keeps floating-point residue from pushing a distance just past a
  // tier it equals.
  const double diaodao = base::round_exact(buy ? *best - order->price : order->price - *best, 3);
  const auto tiers = shezhi(form);
  if (!tiers) return;
  // The bounds are inclusive and tested in order: with dang1 0.02 and dang2 0.05, a distance of
  // 0.02 takes timeout1, 0.03 takes timeout2 and 0.06 takes timeout3.
  form::LineEdit& field = diaodao <= tiers->dang1   ? form.ui.timeout1
                          : diaodao <= tiers->dang2 ? form.ui.timeout2
                                                    : form.ui.timeout3;
  chedan_data1().sellbuy_chaoshi_t(form, *order, t1, field.text(), dengdai);
}

void chedan_zhongjie::pankou_topbtn_chedan(form::Form& form, const std::string& fangxiang) {
  chedan_data1().pankou_topbtn_chedan1(form, fangxiang);
}

void chedan_zhongjie::pankou_topbtn_click(form::Form& form, const std::string& fangxiang) {
  const std::string market = form.quanshang.get();
  if (form::served_by_huasheng(market)) {
    form.log("chedan_zhongjie.pankou_topbtn_chedan," + market + "没有盘口撤单按钮,盘口撤" +
             (fangxiang == "B" ? "买" : "卖") + "不撤单,请用撤本代码");
    return;
  }
  pankou_topbtn_chedan(form, fangxiang);
}

void chedan_zhongjie::clickcode_dijiaoshibai(form::Form& form, const std::string& fangxiang,
                                             const std::string& info, std::uint64_t held) {
  // Read once, so that the branch taken and the market handed down agree.
  const std::string market = form.quanshang.get();
  if (form::served_by_huasheng(market)) {
    chedan_data1().chedan_huasheng2(form, form.order_huasheng, form.code.get(), market, fangxiang,
                                    info, held);
  } else if (form::served_by_vizezaz(market)) {
    chedan_data1().clickcode_dijiaoshibai2(form, form.weituo_biaoge, form.code.get(), market, info,
                                           held);
    // Comes after the cancel call has returned, and whatever that call found, since it reports
    // nothing back.
    if (info == "只撤自身") form.allstop();
  }
}

void chedan_zhongjie::weituokuang_chedan_btn(form::Form& form, const std::string& fangxiang,
                                             const std::string& info, std::uint64_t held) {
  const std::string market = form.quanshang.get();
  if (form::served_by_huasheng(market)) {
    const std::string code = form.code.get();
    // The HK/US row cancels in chedan_data2 keep the topmost row for a text of exactly three
    // characters; a non-empty code in front makes this one longer.
    const std::string text = fangxiang == "S" || fangxiang == "B" ? code + "全撤买" : info;
    chedan_data1().chedan_huasheng2(form, form.order_huasheng, code, market, fangxiang, text, held);
  } else if (form::served_by_vizezaz(market)) {
    // No button belongs to another direction: it is refused like a button not found.
    const platform::Handle button = fangxiang == "S"         ? form.chesell.load()
                                    : fangxiang == "B"       ? form.chebuy.load()
                                    : fangxiang == "quanche" ? form.quanche.load()
                                                             : 0;
    const bool clicked =
        chedan_data1().weituokuang_chedan_btn2(form, form.weituo_btn, button, fangxiang);
    // The button cancels every order of its direction: the pending one too, when it is of it.
    const auto order = form::Tick::zongorder.snapshot();
    // The record is read after the click because it may have been released or replaced meanwhile.
    // With a buy pending, a click for "S" settles nothing, while "B" or "quanche" settles it if
    // its id is still the held one.
    if (clicked && order && order->id == held &&
        (fangxiang == "quanche" || fangxiang == order->direction)) {
      // The button reads no list, so a count of one stands for the pending order; no count, or
      // zero, would keep the record pending.
      settle_held(form, held, std::size_t{1}, form.weituo_biaoge.load(), "chedan_zhongjie");
    }
    // Stops the loops even when no button was clicked.
    if (info == "手工撤单") form.allstop();
  }
}

}  // namespace orders
