#pragma once

#include <optional>
#include <string>

#include "form/form.h"
#include "form/tick.h"

namespace fills {

// What the fill watchers do with the pending order on a pass, whatever tells them of a fill.

// The pending record of this pass, taken once. A record of a code that is no longer the form's
// is released with one line: its fill would be judged against another stock's holdings.
std::optional<form::PendingOrder> pending_of_this_code(form::Form& form, const std::string& who);

// A full fill was booked: after the pause the record is released, if the slot still holds it.
void release_after(form::Form& form, const form::PendingOrder& order, double pause);

// Not filled (yet): the timeout cancel of the order's side decides whether its time is up,
// `dengdai` seconds after submission when above 0, else by the typed timeouts. Its lines go
// under the loop frame's limit.
void hand_to_timeout(form::Form& form, const form::PendingOrder& order, int dengdai);

}  // namespace fills
