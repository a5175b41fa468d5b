#pragma once

#include <string>

#include "account/shares.h"
#include "form/form.h"
#include "form/tick.h"

namespace orders {

// The amount of an order: the quantity times the price, rounded to 2 decimals.
double order_amount(long long quantity, double price);

// The record of an order entered just now, in the layout of the pending order, without an id.
form::PendingOrder order_record(form::Form& form, const std::string& daima, double jiage,
                                long long shuliang, const std::string& fangxiang,
                                long long total_before);

// How far the total held moved from `before` to `after` the way the order moves it (a buy
// raises it, a sell lowers it); below 0 when it moved against the order.
long long moved_its_way(const form::PendingOrder& order, long long before, long long after);
// The full-fill rule: the total moved its way by exactly the order's quantity.
bool filled_whole(const form::PendingOrder& order, long long moved);

// How the total held moved from the order's total before to `after`, seen from the order's
// direction: by exactly its quantity (filled whole), by another amount its way, not at all,
// against it; or the total could not be read.
enum class TotalMove { filled, other, unchanged, against, unread };
TotalMove total_move(const form::PendingOrder& order, const account::Shares& after);

// Books a fill of the whole order into the grid state by its direction; false when a grid field
// refused it (nothing was written). A booked fill puts the code in doubt, the order's record
// told against the total after it, so the code's rows are swept before its next order.
bool book_whole(form::Form& form, const form::PendingOrder& order, const std::string& text);

// Books a fill of the whole order that the total shows after a cancel: the grid moves as for
// any full fill, so the order is never traded twice. A booking that a bad grid field refused
// hands the record to the fill watcher, which books it once the field is mended.
void book_fill(form::Form& form, const form::PendingOrder& order, const std::string& text);

}  // namespace orders
