#include "fills/pending_check.h"

#include "form/limited_lines.h"
#include "orders/chedan_zhongjie.h"

namespace fills {

std::optional<form::PendingOrder> pending_of_this_code(form::Form& form, const std::string& who) {
  auto order = form::Tick::zongorder.snapshot();
  if (!order) return std::nullopt;
  const std::string code = form.code.get();
  if (order->code == code) return order;
  if (form::Tick::zongorder.release_other_code(order->id)) {
    form.log(who + ",窗口" + form::Tick::chuangkou.get() + " 挂单代码" + order->code +
             "不是当前代码" + code + ",不再跟踪");
  }
  return std::nullopt;
}

void release_after(form::Form& form, const form::PendingOrder& order, double pause) {
  form.platform.clock().sleep(pause);
  form::Tick::zongorder.settle_booked(order.id);
}

void hand_to_timeout(form::Form& form, const form::PendingOrder& order, int dengdai) {
  // A cancel that cannot read its list is tried again on every pass until it can: its lines are
  // written once per 10 s.
  const form::LimitedLines limited;
  orders::chedan_zhongjie chedan;
  if (order.direction == "B") chedan.buychaoshi_t(form, order, order.submit_time, dengdai);
  if (order.direction == "S") chedan.sellchaoshi_t(form, order, order.submit_time, dengdai);
}

}  // namespace fills
