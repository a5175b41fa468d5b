#include "orders/unlisted_start.h"

#include "account/query_zhongjie.h"
#include "form/market.h"
#include "form/tick.h"
#include "orders/after_cancel.h"
#include "orders/chedan_data2.h"
#include "orders/order_record.h"

namespace orders {

std::string unlisted_line(const std::string& code) {
  return "窗口" + form::Tick::chuangkou.get() + " " + code +
         "未成交的委托在委托列表中找不到,停止自动交易,请核对委托框坐标";
}

bool sweep_unlisted_at_start(form::Form& form) {
  const auto order = form::Tick::zongorder.snapshot();
  if (!order || !order->unlisted) return true;
  const std::string market = form.quanshang.get();
  const platform::Handle list =
      form::served_by_huasheng(market) ? form.order_huasheng.load() : form.weituo_biaoge.load();
  const std::string head =
      "orders.sweep_unlisted,窗口" + form::Tick::chuangkou.get() + " " + order->code;
  const auto cancelled = chedan_data2().cancel_rows(form, list, order->code, market);
  if (!cancelled) {
    form.log(head + "委托列表读不出,暂不自动下单");
    return false;
  }
  if (*cancelled > 0) form.platform.clock().sleep(kCancelTakes);
  // The fill watcher books a whole fill itself: booked here as well, it would count twice.
  const TotalMove move = total_move(*order, account::query_zhongjie().query_dicang(form, market));
  if (move == TotalMove::unread) {
    form.log(head + "持仓读不出,暂不自动下单");
    return false;
  }
  if (move == TotalMove::filled) return true;
  if (*cancelled == 0) {
    form.record(unlisted_line(order->code));
    return false;
  }
  const auto standing = chedan_data2().standing_rows(form, list, order->code, market);
  if (standing != std::size_t{0}) {
    form.log(head + (standing ? "撤单后委托还在" : "委托列表读不出") + ",暂不自动下单");
    return false;
  }
  form::Tick::zongorder.release_cancelled(order->id);
  return true;
}

}  // namespace orders
