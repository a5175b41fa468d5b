#pragma once

#include <optional>
#include <string>

#include "form/form.h"

namespace orders {

// How long after a failed submission its order may still be listed by the client: until then
// the code is swept again before each automatic order of it, and once when the time is up.
constexpr double kListingWindow = 120.0;

// Puts the code of a submission that failed in doubt from `sweep_from`, and watches for its late
// listing until kListingWindow after `submit_time` (form::LateListings). `order` is the order to
// book when a sweep's total shows it filled whole; nothing when no fill is to be booked. An
// earlier failed order of the code still watched stays watched beside it.
void doubt_failed_order(const std::string& code, double sweep_from, double submit_time,
                        std::optional<form::PendingOrder> order);

// The sweep that clears a code's doubt (form::CodesInDoubt) before its next automatic order.
// From the doubt's time on, it cancels the code's rows in the order list of the market's
// client; when it cancelled any, it reads the list again, which must show none; then, when the
// code's watch holds failed orders, it reads the code's total again and books each order the
// total shows filled whole, the oldest first, and a part of one whose rest is gone. A list or a
// total that cannot be read, or a row that stays, keeps the doubt with one line, and the next
// call tries again. Its lines go under the loop frame's limit, but for those that record a
// cancel or a booking. A failed order that is neither listed nor filled stays watched for its
// late listing, and is given up once its time to be listed is up. A list without a row of the
// code, when the sweep cancelled none, is taken for the failed order not listed only when the
// figure its client keeps for standing orders (StandingWitness) can be read and does not hold
// it; else the doubt stays, with one line. True when the code is not, or no longer, in doubt.
bool sweep_doubt(form::Form& form, const std::string& code);

// Right before an automatic order of the code, and once its watch has run out: while the code is
// watched for a late listing, the same sweep. A list or total not read, or a witness that still
// holds a failed order or cannot be read, puts the code back in doubt; the watch keeps its
// orders. True when an order of the code may be entered.
bool sweep_late_listing(form::Form& form, const std::string& code);

// Right before an automatic order of the code, when the trader entered a manual order of it
// since the last such sweep: the code's rows are cancelled, so the manual order's fill can never
// pass for the grid's order. Nothing is booked: what it filled is the trader's. True when an
// order of the code may be entered.
bool sweep_manual_orders(form::Form& form, const std::string& code);

// Whether the code's watch for a late listing has run out, so its last sweep is due.
bool late_listing_due(form::Form& form, const std::string& code);

}  // namespace orders
