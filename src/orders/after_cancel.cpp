#include "orders/after_cancel.h"

#include "account/query_zhongjie.h"
#include "orders/chedan_data2.h"
#include "orders/order_record.h"

namespace orders {

AfterCancel settle_after_cancel(form::Form& form, const form::PendingOrder& order,
                                const std::string& text, platform::Handle list) {
  const std::string market = form.quanshang.get();
  switch (total_move(order, account::query_zhongjie().query_dicang(form, market))) {
    case TotalMove::filled:
      book_fill(form, order, text);
      return AfterCancel::booked;
    case TotalMove::unread:
      return AfterCancel::unread;
    default:
      break;
  }
  const auto standing = chedan_data2().standing_rows(form, list, order.code, market);
  if (!standing) return AfterCancel::list_unread;
  return *standing > 0 ? AfterCancel::standing : AfterCancel::gone;
}

const char* why_still_tracked(AfterCancel after) {
  switch (after) {
    case AfterCancel::standing:
      return "撤单后委托还在";
    case AfterCancel::unread:
      return "撤单后持仓读不出";
    case AfterCancel::list_unread:
      return "撤单后委托列表读不出";
    default:
      return nullptr;
  }
}

}  // namespace orders
