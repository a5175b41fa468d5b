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

// How the total held moved from the order's total before to `after`, seen from the order's
// direction: by exactly its quantity (filled whole), by another amount its way, not at all,
// against it; or the total could not be read.
enum class TotalMove { filled, other, unchanged, against, unread };
TotalMove total_move(const form::PendingOrder& order, const account::Shares& after);

// Books a fill of the whole order that the total shows after a cancel: the grid moves as for
// any full fill, so the order is never traded twice. A booking that a bad grid field refused
// hands the record to the fill watcher, which books it once the field is mended.
void book_fill(form::Form& form, const form::PendingOrder& order, const std::string& text);

}  // namespace orders
