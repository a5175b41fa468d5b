#pragma once

#include <string>

#include "form/form.h"
#include "form/tick.h"

namespace account {

// Books a full fill of the pending order into the grid state the window holds: the order
// price becomes the base price, the net position moves by the quantity, the grid positions
// move one level, the rebound or pullback lots are cut afresh at the edges of the grid, the
// limit on the other side is closed at a net of 600 either way, the gap-open box is unticked
// and no direction is shown until the next grid pass. Trusts its caller that the order was
// filled, and leaves the pending order alone.
//
// A booking is whole or nothing: every field it needs is read and converted first, and the
// writes are one step under the form's grid-state lock, so no grid pass computed before the
// booking writes over it. A net position or grid position that is no whole number writes
// nothing and gives false, with one log line (the same line at most once per 10 s): the
// caller keeps the order pending and books it once the field is mended.
// Keeps no state; create one for each call.
class order_data2 {
 public:
  // `text` ends the booking's log line: the way the fill was found.
  bool buyupdate(form::Form& form, const form::PendingOrder& order, const std::string& text) const;
  bool sellupdate(form::Form& form, const form::PendingOrder& order, const std::string& text) const;
};

}  // namespace account
