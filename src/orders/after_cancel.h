#pragma once

#include <string>

#include "form/form.h"
#include "form/tick.h"
#include "platform/handle.h"

namespace orders {

// How long the client is given to carry out the cancels of a failed submission before its list
// and the total are read again.
constexpr double kCancelTakes = 1.2;

// What is left of an order once its rows were cancelled.
enum class AfterCancel {
  booked,       // the total shows the whole order filled: the fill is booked
  standing,     // the client still lists an order of the code (a cancel that did not take)
  unread,       // the total cannot be read: the order may have filled before its cancel
  list_unread,  // the list cannot be read: the order may still stand there
  gone,         // neither filled whole nor listed in a list read whole
};

// Reads the order's total again and, unless it shows the whole fill, the client's list
// `list`. A fill of the whole is booked with `text`. `standing`, `unread` and `list_unread` mean
// the order must stay tracked: released, it could stand or have filled where nothing watches
// it. `gone` is gone only after a cancel that clicked a row of the code: else the order was never
// seen in the list, and may stand where its row was misread.
AfterCancel settle_after_cancel(form::Form& form, const form::PendingOrder& order,
                                const std::string& text, platform::Handle list);

// Why an order must stay tracked after its cancels, for the log ("撤单后委托还在",
// "撤单后持仓读不出" or "撤单后委托列表读不出"); nullptr when it need not.
const char* why_still_tracked(AfterCancel after);

}  // namespace orders
