#include "orders/order_record.h"

#include "account/order_data2.h"
#include "base/rounding.h"
#include "orders/standing_witness.h"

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

long long moved_its_way(const form::PendingOrder& order, long long before, long long after) {
  return order.direction == "S" ? before - after : after - before;
}

bool filled_whole(const form::PendingOrder& order, long long moved) {
  return moved == order.quantity;
}

TotalMove total_move(const form::PendingOrder& order, const account::Shares& after) {
  if (!after) return TotalMove::unread;
  const long long moved = moved_its_way(order, order.total_before, *after);
  if (moved == 0) return TotalMove::unchanged;
  if (moved < 0) return TotalMove::against;
  return filled_whole(order, moved) ? TotalMove::filled : TotalMove::other;
}

bool book_whole(form::Form& form, const form::PendingOrder& order, const std::string& text) {
  const account::order_data2 booking;
  const bool booked = order.direction == "S" ? booking.sellupdate(form, order, text)
                                             : booking.buyupdate(form, order, text);
  if (!booked) return false;
  // The total moved by this fill: a failed order listed late must not pass for it.
  tell_booked_fill(form, order.code, order.direction, order.quantity, order.price);
  // The fill may have come from another order of the code, one the client listed too late for
  // any watch, while this order still stands: the code's rows are read once before the grid's
  // next order, and any row found is cancelled, this order booked again if its own fill then
  // shows in the total.
  form::PendingOrder filled = order;
  filled.total_before += order.direction == "S" ? -order.quantity : order.quantity;
  // Its figure from before the keys would take the fill itself for the order standing.
  filled.standing_before.reset();
  filled.rest_cancelled = false;
  // Watched only for that one sweep: its time to be listed is up.
  form::Tick::late_listings.watch(order.code, 0.0, filled);
  form::Tick::in_doubt.raise(order.code, form.platform.clock().now());
  return true;
}

void book_fill(form::Form& form, const form::PendingOrder& order, const std::string& text) {
  if (!book_whole(form, order, text)) form::Tick::zongorder.hand_back_unbooked(order);
}

}  // namespace orders
