#pragma once

#include "form/form.h"
#include "form/tick.h"

namespace fills {

// What fill detection found for the pending order.
struct FillCheck {
  // Filled whole and booked into the grid state.
  bool yichengjiao = false;
  // The wait the timeout cancel is to use: 60 s below 60 % filled, 40 s from 60 % on, else 0.
  int dengdai = 0;
  // Filled whole, but the booking refused a field that is no number: the order stays pending,
  // neither released nor cancelled, and is booked on a later pass once the field is mended.
  bool booking_held = false;
};

// Fill detection: whether the pending order is filled, judged by the change of the code's total
// shares since before the order was submitted. A full fill is booked before the call returns;
// a partial fill of at least 2 % (3 % for a sell) stretches the wait and writes its line on
// every call; a smaller change is passed over in silence; no change, or one beyond the order's
// quantity (an outside trade), writes "  未成交" at most once per 2 s (`dinshi_print`). A
// negative total judges nothing. Keeps no state.
class order_data {
 public:
  FillCheck buyorder(form::Form& form, const form::PendingOrder& order, long long dijiaoqian_zonggu,
                     long long houzonggu) const;
  FillCheck sellorder(form::Form& form, const form::PendingOrder& order,
                      long long dijiaoqian_zonggu, long long houzonggu) const;
};

}  // namespace fills
