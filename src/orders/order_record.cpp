#include "orders/order_record.h"

#include "account/order_data2.h"
#include "base/rounding.h"

namespace orders {

double order_amount(long long quantity, double price) {
  return base::round_exact(static_cast<double>(quantity) * price, 2);
}

form::PendingOrder order_record(form::Form& form, const std::string& daima, double jiage,
                                long long shuliang, const std::string& fangxiang,
                                long long total_before) {
  form::PendingOrder order;
  order.code = daima;
  order.price = jiage;
  order.quantity = shuliang;
  order.amount = order_amount(shuliang, jiage);
  order.direction = fangxiang;
  order.submit_time = form.platform.clock().now();
  order.total_before = total_before;
  return order;
}

TotalMove total_move(const form::PendingOrder& order, const account::Shares& after) {
  if (!after) return TotalMove::unread;
  // Positive: the way the order moves the total.
  const long long moved =
      order.direction == "S" ? order.total_before - *after : *after - order.total_before;
  if (moved == 0) return TotalMove::unchanged;
  if (moved < 0) return TotalMove::against;
  return moved == order.quantity ? TotalMove::filled : TotalMove::other;
}

void book_fill(form::Form& form, const form::PendingOrder& order, const std::string& text) {
  const account::order_data2 booking;
  const bool booked = order.direction == "S" ? booking.sellupdate(form, order, text)
                                             : booking.buyupdate(form, order, text);
  if (!booked) form::Tick::zongorder.publish(order);
}

}  // namespace orders
