#include "orders/unlisted_start.h"

#include "account/query_zhongjie.h"
#include "form/market.h"
#include "form/tick.h"
#include "orders/chedan_data2.h"
#include "orders/doubt_sweep.h"
#include "orders/order_record.h"

namespace orders {

std::string unlisted_line(const std::string& code) {
  return "窗口" + form::Tick::chuangkou.get() + " " + code +
         "未成交的委托在委托列表中找不到,停止自动交易,请核对委托框坐标";
}

void hand_unlisted_to_sweep(form::Form& form, const form::PendingOrder& order) {
  if (!form::Tick::zongorder.release_to_sweep(order.id)) return;
  doubt_failed_order(order.code, form.platform.clock().now(), order.submit_time, order);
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
  if (*cancelled == 0) {
    switch (total_move(*order, account::query_zhongjie().query_dicang(form, market))) {
      case TotalMove::unread:
        form.log(head + "持仓读不出,暂不自动下单");
        return false;
      case TotalMove::filled:
        // The fill watcher books it: booked here as well, it would count twice.
        return true;
      default:
        // Unmoved, or moved by a part of it: what is left of it may stand where its row is
        // misread, and the sweep, reading the same list, would find nothing to cancel.
        form.record(unlisted_line(order->code));
        return false;
    }
  }
  hand_unlisted_to_sweep(form, *order);
  return true;
}

}  // namespace orders
