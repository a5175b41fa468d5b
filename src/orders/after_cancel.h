#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "account/shares.h"
#include "form/form.h"
#include "form/tick.h"
#include "orders/order_record.h"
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

// The order's total read again after its cancels, and how it moved from the total before.
struct TotalAfter {
  TotalMove move = TotalMove::unread;
  account::Shares total;
};
TotalAfter read_total_after(form::Form& form, const form::PendingOrder& order);

// The shares the order filled before its rest was cancelled: the total's move its way when it
// is above 0 and below the whole; 0 otherwise.
long long part_filled(const form::PendingOrder& order, const TotalAfter& read);

// Given the order's total read again after its cancels, books a fill of the whole with `text`,
// else reads the client's list `list`. `standing`, `unread` and `list_unread` mean the order
// must stay tracked: released, it could stand or have filled where nothing watches it. `gone`
// is gone only after a cancel that clicked a row of the code: else the order was never seen in
// the list, and may stand where its row was misread.
AfterCancel settle_after_cancel(form::Form& form, const form::PendingOrder& order,
                                const TotalAfter& read, const std::string& text,
                                platform::Handle list);

// After a cancel that clicked `clicked` rows of the order, whose total then could not be read
// (`after` unread): whether the click took its rest, the list read whole showing no row of the
// code. A click the client lost leaves the row listed, and a list that cannot be read tells
// nothing. A part the total shows on a later pass is then what the order traded, also once its
// row has left the list.
bool rest_taken_unread(form::Form& form, const form::PendingOrder& order, AfterCancel after,
                       const std::optional<std::size_t>& clicked, platform::Handle list);

// Why an order must stay tracked after its cancels, for the log ("撤单后委托还在",
// "撤单后持仓读不出" or "撤单后委托列表读不出"); nullptr when it need not.
const char* why_still_tracked(AfterCancel after);

// The part an order filled before the rest of it was cancelled moves the net position by that
// part in its direction, with one line naming it: the net position is what the grid's orders
// traded, and the grid's limits bound it. The base price and the grid positions stay, since the
// level was not traded whole. Nothing for a part of 0. A net position that is no whole number
// takes nothing, with one line.
void count_part(form::Form& form, const form::PendingOrder& order, long long part);

// The pending order `held` (0: none) after the trader's cancel of its code's rows, which clicked
// `clicked` of them (nothing: the list was not read whole), is settled as its timeout cancel
// settles it: its total read again, a whole fill booked, a part counted, the slot emptied. It
// stays pending, with one line naming why, when the cancel clicked no row of it (it may stand
// where its row was misread), when the list still shows the code or when the list or the total
// cannot be read. True when the slot no longer holds it.
bool settle_held(form::Form& form, std::uint64_t held, const std::optional<std::size_t>& clicked,
                 platform::Handle list, const std::string& who);

}  // namespace orders
